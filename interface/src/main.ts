import "./styles/principal.css";
import "./lecteur/gvn-lecteur";
import "./app-root";

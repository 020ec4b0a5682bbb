// The "grivon" highlighting mode of the code editor: a small state machine of regular expressions that
// knows the scenario language only superficially (comments, quoted texts with their bracket tags shown as
// code, the keywords of rules and conditions, directions, states, types, verbs of conditions, numbers and
// two word lists). Rules are tried in this order; the first that matches at the earliest position wins.
import ace from "ace-builds";

// The editor applies a case-insensitive flag to a whole state, never to one rule. The keyword rule alone
// ignores case, so its letters are spelled out in both cases instead ("si" becomes "[sS][iI]").
export function sansCasse(source: string): string {
  let resultat = "";
  let dansClasse = false;
  for (let i = 0; i < source.length; i++) {
    const c = source[i];
    if (c === "\\") {
      resultat += c + (source[i + 1] ?? "");
      i++;
    } else if (dansClasse) {
      if (c === "]") dansClasse = false;
      resultat += c;
    } else if (c === "[") {
      dansClasse = true;
      resultat += c;
    } else if (c.toLowerCase() !== c.toUpperCase()) {
      resultat += `[${c.toLowerCase()}${c.toUpperCase()}]`;
    } else {
      resultat += c;
    }
  }
  return resultat;
}

const motsCles =
  "(\\b(désactiver|activer|quand|avant(?!\\;|\\.)|après(?!\\;|\\.)|si|sinon|sinonsi|fin si|finsi|refuser|" +
  "(exécuter|terminer)(?! (l’|l'|la |le )?(action|commande|jeu))|interpréter|comme)\\b)|" +
  "(\\b(au hasard|en boucle|1ère fois|1ere fois|1re fois|[1-9][0-9]?e fois|[1-9][0-9]?ème fois|" +
  "[1-9][0-9]?eme fois|initialement|prioritairement|puis|fin choix|finchoix)\\b)|" +
  "(\\b(mais pas|mais bien|mais ni|mais soit|mais plus|ainsi que|et|ou|ni|soit)\\b)|" +
  "(\\b(partie|chapitre|scène) )";

const constantes =
  "(au (sud|nord))|(au(\\-| )(dessus|dessous))|(en (haut|bas|dessous|dessus))|" +
  "(à l('|’)(ouest|est|intérieur|extérieur))|sur |dans |sous |" +
  "(\\b(ceci|cela|ici|(la )?règle|(l’)?action|(la )?commande)\\b)|(éteint(e)?(s)?(?!\\w))|" +
  "(\\b(quantitéCeci|quantitéCela|prépositionCeci|prépositionCela|(le )?nombre de)(?!\\w))|" +
  "(\\b(présent|absent|intact|déplacé|modifié|caché|couvert|décorati(f|v)|dénombrable|indénombrable|" +
  "mangeable|buvable|ouvrable|ouvert|fermé|verrouillable|(dé)?verrouillé|clair|obscur|allumé|marche|arrêt|" +
  "parlant|opaque|transparent|fixé|transportable|porté|possédé|disponible|occupé|(in)?visible|" +
  "(in)?accessible|adjacent)(e)?(s)?(?!\\w))";

const types =
  "une (clé|porte|personne|action)|un (obstacle|lieu|objet|animal|décor|contenant|support|nombre)|" +
  "des (clés|portes|obstacles|personnes|lieux|objets|animaux|décors|contenants|supports|nombres)";

const verbes =
  "\\b((ne |n’|n')?(se |s’)?(est|sont|trouve(nt)?|déclenche(nt)?|vau(len)?t|diminue(nt)?|augmente(nt)?|" +
  "attei(gne)?nt|dépasse(nt)?|contien(nen)?t|existe|possède(nt)?|porte(nt)?|réagi(ssen)?t|peu(ven)?t))\\b";

const motsVariables =
  "joueur|inventaire|historique|intitulé|description|infinitif|préposition|titre|auteur|auteurs|aperçu|" +
  "texte|lien|capacité|accord|réaction|version|licence|site|web|jeu|aide|commande|action|contenu";

const motsFonctions =
  "attendre|changer|continuer|copier|déplacer|déverrouiller|dire|effacer|exécuter|fermer|ouvrir|" +
  "remplacer|sauver|stopper|terminer|verrouiller";

type Regle = { token?: unknown; regex?: string; next?: string; start?: string; end?: string; defaultToken?: string };

const TextHighlightRules = ace.require("ace/mode/text_highlight_rules").TextHighlightRules;
const TextMode = ace.require("ace/mode/text").Mode;

export class ReglesGrivon extends TextHighlightRules {
  constructor() {
    super();
    const motCle = this.createKeywordMapper(
      { "variable.language": motsVariables, "support.function": motsFonctions },
      "identifier",
      true,
    );
    const start: Regle[] = [
      { token: "comment", regex: "^( *)--.*$" },
      { token: "comment", start: "/\\*", end: "\\*/" },
      { token: "string", regex: '"|\\]', next: "chaine" },
      { token: "keyword", regex: sansCasse(motsCles) },
      { token: "constant.language", regex: constantes },
      { token: "storage.type", regex: types },
      { token: "variable.parameter", regex: verbes },
      { token: "constant.numeric", regex: "[+-]?\\d+(?:(?:\\.\\d*)?(?:[eE][+-]?\\d+)?)?\\b" },
      { token: motCle, regex: "[a-zA-Zéèàêç_$][a-zA-Z0-9éèàêç_$]*" },
      { token: "paren.lparen", regex: "[\\(]" },
      { token: "paren.rparen", regex: "[\\)]" },
      { token: "text", regex: "\\s+" },
    ];
    const chaine: Regle[] = [{ token: "string", regex: '"|\\[', next: "start" }, { defaultToken: "string" }];
    this.$rules = { start, chaine };
    this.normalizeRules();
  }
}

export class ModeGrivon extends TextMode {
  constructor() {
    super();
    this.HighlightRules = ReglesGrivon;
    this.lineCommentStart = "--";
    this.$id = "ace/mode/grivon";
  }
}

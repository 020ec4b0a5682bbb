/*
 * Builds the playable Jeu from the compiler's result. genererJeu copies the classes first, since
 * the elements point to those copies, then creates the inventory, the places, the player, the
 * objects, the listeners and the counters. Places are all created before they are linked as
 * neighbours, and objects are placed one by one among the places and the objects already made.
 * Classes, places and objects share the single id sequence jeu.nextID, so the order of creation
 * decides their ids. A position that cannot be resolved gives a console warning and generation
 * goes on without it.
 */
#include "generateur/Generateur.hpp"

#include <cstdlib>
#include <map>
#include <unordered_set>

#include "commun/Console.hpp"
#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"
#include "langue/MotUtils.hpp"
#include "langue/NombreFrancais.hpp"
#include "modele/ClasseUtils.hpp"
#include "modele/ListeEtats.hpp"

namespace grivon {

namespace {

// The game's copies of the world's classes, found by the world's class.
using CopiesClasses = std::map<const Classe*, const Classe*>;

// Looks for the copy of the world's class first, then for a game class named nomRepli. With a null
// classeMonde only the name counts; nullptr is answered when neither is found, so callers must
// accept an element without a class.
const Classe* classeDuJeu(const CopiesClasses& copies, const Jeu& jeu, const Classe* classeMonde,
                          std::string_view nomRepli) {
  if (classeMonde) {
    if (const auto trouvee = copies.find(classeMonde); trouvee != copies.end()) return trouvee->second;
  }
  for (const auto& classe : jeu.classes) {
    if (classe->nom == nomRepli) return classe.get();
  }
  return nullptr;
}

// Every class of the world receives its id and is copied into the game, parents relinked.
CopiesClasses numeroterClasses(const Monde& monde, Jeu& jeu) {
  CopiesClasses copies;
  for (const auto& classe : monde.classes) {
    auto copie = std::make_unique<Classe>(*classe);
    copie->id = jeu.nextID++;
    if (classe->parent) {
      // Only a parent copied earlier in this loop can be relinked, so monde.classes has to list
      // parents before their children; otherwise the copy keeps pointing to the world's class.
      const auto parent = copies.find(classe->parent);
      copie->parent = parent != copies.end() ? parent->second : classe->parent;
    }
    // The address stays valid after the move below, since moving a unique_ptr does not move the
    // Classe it owns.
    copies[classe.get()] = copie.get();
    jeu.classes.push_back(std::move(copie));
  }
  return copies;
}

// The first property of that name wins; nullopt means that the element does not declare it.
std::optional<std::string> proprieteDe(const ElementGenerique& element, std::string_view nom) {
  for (const auto& propriete : element.proprietes) {
    if (propriete.nom == nom) return propriete.valeur;
  }
  return std::nullopt;
}

// The game's title, author, version, web site and licence come from the special elements.
void lireIdentite(const Monde& monde, Jeu& jeu) {
  for (const ElementGenerique* special : monde.speciaux) {
    if (special->nom == "jeu") {
      // All the fields of the group are assigned, even with nullopt, so when two special elements
      // bear the same name the later one replaces the earlier one entirely.
      jeu.titre = proprieteDe(*special, "titre");
      jeu.auteur = proprieteDe(*special, "auteur");
      jeu.auteurs = proprieteDe(*special, "auteurs");
      jeu.version = proprieteDe(*special, "version");
    } else if (special->nom == "site" && special->epithete == "web") {
      jeu.siteWebTitre = proprieteDe(*special, "titre");
      jeu.siteWebLien = proprieteDe(*special, "lien");
    } else if (special->nom == "licence") {
      jeu.licenceTitre = proprieteDe(*special, "titre");
      jeu.licenceLien = proprieteDe(*special, "lien");
    }
  }
}

// Look-up name: the noun, then a space and the adjective, in lower case.
std::string nomRecherche(const ElementGenerique& element) {
  std::string nom = utf8::minuscules(element.nom);
  // "Porte" with the adjective "Rouge" gives "porte rouge". Objects are registered and looked up
  // under this form, so a change here must be matched in getContenantSupportOuCouvrant and
  // lireNomsLongs.
  if (element.epithete && !element.epithete->empty()) nom += " " + utf8::minuscules(*element.epithete);
  return nom;
}

// An empty adjective counts as none, so no nominal group is built with an empty string in its
// place.
std::optional<std::string> epitheteNonVide(const std::optional<std::string>& epithete) {
  if (epithete && !epithete->empty()) return epithete;
  return std::nullopt;
}

GroupeNominal groupeNominalDe(const ElementGenerique& element) {
  std::optional<std::string> determinant;
  if (element.determinant && !element.determinant->empty()) determinant = element.determinant;
  return GroupeNominal{determinant, element.nom, epitheteNonVide(element.epithete)};
}

std::optional<std::vector<GroupeNominal>> synonymesDe(const ElementGenerique& element) {
  if (element.synonymes.empty()) return std::nullopt;
  return element.synonymes;
}

// The declared properties: "intitulé" renames the element, "apercu" is read "aperçu", a property the game
// element already has is replaced, the others are appended at the end in their order.
void appliquerProprietes(const ElementGenerique& source, ElementJeu& element) {
  // New properties wait here until the loop ends, so that element.propriete() finds only those the
  // element had before this call, and the list does not grow while it is being searched.
  std::vector<ProprieteElement> misesDeCote;
  for (ProprieteElement propriete : source.proprietes) {
    if (propriete.nom == "intitulé") {
      GroupeNominal intitule{std::nullopt, propriete.valeur, std::nullopt};
      // The new title has neither determiner nor adjective. It also replaces the form of the
      // source's own number, while the other form keeps what it had.
      element.intitule = intitule;
      (source.nombre == Nombre::p ? element.intituleP : element.intituleS) = intitule;
      continue;
    }
    if (propriete.nom == "apercu") propriete.nom = "aperçu";
    if (ProprieteElement* existante = element.propriete(propriete.nom)) {
      existante->valeur = propriete.valeur;
    } else {
      misesDeCote.push_back(std::move(propriete));
    }
  }
  for (auto& propriete : misesDeCote) element.proprietes.push_back(std::move(propriete));
}

void ajouterAttributs(const ElementGenerique& source, ElementJeu& element, ListeEtats& etats) {
  for (const auto& attribut : source.attributs) etats.ajouterEtatElement(element, attribut, false);
}

std::string majusculeInitiale(std::string_view texte) {
  std::size_t fin = 0;
  if (texte.empty()) return std::string();
  // fin receives the byte length of the first character, so an accented initial such as the
  // two-byte "é" is capitalised whole instead of being cut in the middle.
  utf8::lireCaractere(texte, fin);
  return utf8::majuscules(texte.substr(0, fin)) + std::string(texte.substr(fin));
}

std::unique_ptr<Lieu> creerLieu(const ElementGenerique& source, Jeu& jeu, const Classe* classeLieu) {
  GroupeNominal nomme = groupeNominalDe(source);
  // The elided determiner serves only the shown title and the default description; the Lieu itself
  // receives the group as declared. If the text reads "la cuisine", the title is "La cuisine" and
  // the description "Vous êtes dans la cuisine."
  if (nomme.determinant) nomme.determinant = MotUtils::eliderDeterminant(*nomme.determinant, nomme.nom);
  const std::string texte = nomme.enTexte();
  auto lieu = std::make_unique<Lieu>(jeu.nextID++, nomRecherche(source), groupeNominalDe(source),
                                     majusculeInitiale(texte), classeLieu);
  lieu->genre = source.genre;
  lieu->nombre = source.nombre;
  lieu->ligne = source.ligne;
  lieu->synonymes = synonymesDe(source);
  if (source.description) lieu->setDescription(*source.description);
  // The states inherited from the class come first, then the attributes the scenario declares for
  // this place.
  Generateur::attribuerEtatsParDefaut(classeLieu, *lieu, jeu.etats);
  ajouterAttributs(source, *lieu, jeu.etats);
  appliquerProprietes(source, *lieu);
  // Tested last, so that the default sentence fills in only when the steps above have left the
  // place without a description.
  if (!lieu->description()) lieu->setDescription("Vous êtes dans " + texte + ".");
  return lieu;
}

// The inventory is an object that exists but has no position. Things said to be in "inventaire"
// are not put in it: getContenantSupportOuCouvrant sends them to the player.
std::unique_ptr<Objet> creerInventaire(Jeu& jeu, const Classe* classeSpecial) {
  const GroupeNominal intitule{"l’", "inventaire", std::nullopt};
  auto inventaire =
      std::make_unique<Objet>(jeu.nextID++, "inventaire", intitule, classeSpecial, 1, Genre::m, Nombre::s);
  inventaire->intituleS = intitule;
  jeu.etats.ajouterEtatElement(*inventaire, "inaccessible", false);
  return inventaire;
}

// The player exists even if the scenario does not declare him. Only the first special element
// named "joueur" is read, and its properties and attributes are added to the two states given
// here. If no place is found for him, his position stays unset and genererJeu chooses one.
std::unique_ptr<Objet> creerJoueur(const Monde& monde, Jeu& jeu, const IndexLieux& lieux,
                                   const Classe* classeVivant) {
  const GroupeNominal intitule{"le ", "joueur", std::nullopt};
  auto joueur =
      std::make_unique<Objet>(jeu.nextID++, "joueur", intitule, classeVivant, 1, Genre::m, Nombre::s);
  joueur->intituleS = intitule;
  joueur->synonymes = std::vector<GroupeNominal>{GroupeNominal{std::nullopt, "moi", std::nullopt}};
  jeu.etats.ajouterEtatElement(*joueur, "caché", false);
  jeu.etats.ajouterEtatElement(*joueur, "intact", false);
  for (const ElementGenerique* special : monde.speciaux) {
    if (special->nom != "joueur") continue;
    if (special->positionString) {
      // A player declared inside an object is not placed there: the first place takes him.
      const int idLieu = Generateur::getLieuID(lieux, special->positionString->complement, true);
      if (idLieu != -1) {
        joueur->position =
            PositionObjet{PositionObjet::getPrepositionSpatiale(special->positionString->position),
                          EClasseRacine::lieu, idLieu};
      }
    }
    appliquerProprietes(*special, *joueur);
    if (!joueur->description()) joueur->setDescription("(C’est vous)");
    ajouterAttributs(*special, *joueur, jeu.etats);
    break;
  }
  return joueur;
}

// "un ", "une ", "des " or a number followed by a space: the object is an exemplar of its class.
bool estDeterminantExemplaire(const std::optional<std::string>& determinant) {
  if (!determinant) return false;
  const std::string minuscule = utf8::minuscules(*determinant);
  if (minuscule == "un " || minuscule == "une " || minuscule == "des ") return true;
  // A number needs at least one digit before its space, so " " alone is refused. For "12 " the
  // loop below checks "1" and "2" and leaves out the final space; "le " fails on its first letter.
  if (minuscule.size() < 2 || minuscule.back() != ' ') return false;
  for (std::size_t i = 0; i + 1 < minuscule.size(); ++i) {
    if (minuscule[i] < '0' || minuscule[i] > '9') return false;
  }
  return true;
}

// Applies forme to a word that may be missing: none or an empty one gives nullopt, so an adjective
// is not invented for the other number.
std::optional<std::string> transformer(const std::optional<std::string>& mot,
                                       std::string (*forme)(std::string_view)) {
  if (!mot || mot->empty()) return std::nullopt;
  return forme(*mot);
}

// The singular and plural forms, from the declared ones or computed from the noun and adjective.
void attribuerFormes(const ElementGenerique& source, Objet& objet) {
  // The declared group, with its determiner, goes to the form of its own number, and the other
  // form gets no determiner. If the source gives the noun of that other form, the adjective is
  // taken from the source too and is not computed.
  const GroupeNominal declare = groupeNominalDe(source);
  if (source.nombre == Nombre::p) {
    objet.intituleP = declare;
    if (const std::optional<std::string> nomS = source.nomS()) {
      objet.intituleS = GroupeNominal{std::nullopt, *nomS, epitheteNonVide(source.epitheteS())};
    } else {
      objet.intituleS = GroupeNominal{std::nullopt, MotUtils::getSingulier(source.nom),
                                      transformer(source.epithete, MotUtils::getSingulier)};
    }
  } else {
    // Singular and uncountable ("du pain") alike: "prendre le pain" names the declared form.
    objet.intituleS = declare;
    if (const std::optional<std::string> nomP = source.nomP()) {
      objet.intituleP = GroupeNominal{std::nullopt, *nomP, epitheteNonVide(source.epitheteP())};
    } else {
      objet.intituleP = GroupeNominal{std::nullopt, MotUtils::getPluriel(source.nom),
                                      transformer(source.epithete, MotUtils::getPluriel)};
    }
  }
}

void decrireParDefaut(const ElementGenerique& source, Objet& objet) {
  if (objet.description()) return;
  // An object renamed by "intitulé" has no determiner left, so none is put before its name: the
  // title "Excalibur" gives "C’est Excalibur."
  const std::string determinant =
      objet.intitule && objet.intitule->determinant ? determinantIndefini(objet) : "";
  std::string nom = determinant + objet.intitule.value_or(GroupeNominal{}).nom;
  if (objet.intitule && objet.intitule->epithete) nom += " " + *objet.intitule->epithete;
  objet.setDescription((source.nombre == Nombre::p ? "Ce sont " : "C’est ") + nom + ".");
}

// Where the object is: in a place, or in, on or under an object created before it.
void placerObjet(const ElementGenerique& source, Objet& objet, Jeu& jeu, const IndexLieux& lieux,
                 const std::unordered_map<std::string, Objet*>& objetsParNom) {
  if (!source.positionString) return;
  const PositionSujet& position = *source.positionString;
  const PrepositionSpatiale pre = PositionObjet::getPrepositionSpatiale(position.position);
  // Places are tried before objects, so a place wins when both bear the name. The search is silent
  // because a miss here is normal: the complement may be an object.
  const int idLieu = Generateur::getLieuID(lieux, position.complement, false);
  if (idLieu != -1) {
    objet.position = PositionObjet{pre, EClasseRacine::lieu, idLieu};
    jeu.etats.ajouterEtatElement(objet, "disponible", true);
    return;
  }
  // An object said to be in "inventaire" arrives here with the player as its container: it becomes
  // "possédé", takes "occupé" instead of "disponible" if his class descends from "vivant", and its
  // position names the player's id.
  if (const Objet* contenant = Generateur::getContenantSupportOuCouvrant(objetsParNom, position.complement)) {
    jeu.etats.ajouterEtatElement(
        objet, ClasseUtils::heriteDe(contenant->classe, "vivant") ? "occupé" : "disponible", true);
    if (contenant == jeu.joueur) jeu.etats.ajouterEtatElement(objet, "possédé", true);
    objet.position = PositionObjet{pre, EClasseRacine::objet, contenant->id};
    return;
  }
  // The object is still created and added to the game, only without a position.
  console::avertissement("position élément jeu pas trouvé: " + objet.nom + " " + position.position + " " +
                         position.complement);
}

std::unique_ptr<Objet> creerObjet(const ElementGenerique& source, Jeu& jeu, const Classe* classe) {
  auto objet = std::make_unique<Objet>(jeu.nextID++, nomRecherche(source), groupeNominalDe(source), classe,
                                       source.quantite, source.genre, source.nombre);
  objet->ligne = source.ligne;
  // idOriginal links an exemplar such as "une " or "3 " to its class. It takes the id of the
  // game's copy, so the classes must have been numbered before.
  if (estDeterminantExemplaire(source.determinant) && classe && classe->id) objet->idOriginal = classe->id;
  objet->capacites = source.capacites;
  objet->reactions = source.reactions;
  objet->synonymes = synonymesDe(source);
  if (source.description) objet->setDescription(*source.description);

  Generateur::attribuerEtatsParDefaut(classe, *objet, jeu.etats);
  ajouterAttributs(source, *objet, jeu.etats);
  // The quantity -1 stands for an unlimited supply and gives both "multiple" and "illimité"; 1
  // gives "unique", and other quantities give "multiple" alone.
  if (source.quantite == 1) {
    jeu.etats.ajouterEtatElement(*objet, "unique", false);
  } else {
    jeu.etats.ajouterEtatElement(*objet, "multiple", false);
    if (source.quantite == -1) jeu.etats.ajouterEtatElement(*objet, "illimité", false);
  }
  // The order matters: the forms are set first so that an "intitulé" property can replace one of
  // them, and the default description comes last because it is built from the final title.
  attribuerFormes(source, *objet);
  appliquerProprietes(source, *objet);
  decrireParDefaut(source, *objet);
  return objet;
}

// A counter starts at 0, or at the number of its last "initialisé à N" attribute, N written as French
// writes it ("-3", "0,5", "1 000"); the compiler reports a value that is not a number.
std::unique_ptr<Compteur> creerCompteur(const ElementGenerique& source, const Classe* classeCompteur) {
  auto compteur = std::make_unique<Compteur>(source.nom, 0, groupeNominalDe(source), classeCompteur);
  for (const auto& attribut : source.attributs) {
    if (const auto trouve = ExprReg::catalogue().xInitialiseA.executer(attribut)) {
      compteur->valeur = std::strtod(trouve->texte(1).c_str(), nullptr);
    } else if (const auto valeur = valeurInitialisee(attribut)) {
      // A value that cannot be read leaves the counter as it was, at 0 or at the number of an
      // earlier attribute.
      if (const auto nombre = lireNombreFrancais(*valeur)) compteur->valeur = *nombre;
    }
  }
  return compteur;
}

// Rules name classes of the world: the listeners name the game's copies.
void relierClassesEvenements(Auditeur& auditeur, const CopiesClasses& copies) {
  // A class without a copy, such as the null one of an event that names no class, is left as it
  // is.
  for (auto& evenement : auditeur.evenements) {
    if (const auto copie = copies.find(evenement.classeCeci); copie != copies.end())
      evenement.classeCeci = copie->second;
    if (const auto copie = copies.find(evenement.classeCela); copie != copies.end())
      evenement.classeCela = copie->second;
  }
}

// "avant examiner le bocal de miel" reads as "bocal" with a complement "de miel", as a command does; when
// the game has an element of the longer name, the rule speaks of it, as the command typed then does.
void lireNomsLongs(Auditeur& auditeur, const std::unordered_set<std::string>& noms) {
  for (Evenement& evenement : auditeur.evenements) {
    // Only a rule naming two elements can hide one long name; rules that name a class are skipped
    // by the next test.
    if (!evenement.isCeci || !evenement.isCela || !evenement.ceci || !evenement.cela) continue;
    if (evenement.classeCeci != nullptr || evenement.classeCela != nullptr) continue;
    const std::string& liaison = evenement.prepositionCela;
    const bool elidee = liaison == "d’" || liaison == "d'";
    if (!elidee && liaison != "de" && liaison != "à" && liaison != "en") continue;
    // The rule's complement has lost its article: "la porte de la cave" kept only "cave".
    for (const std::string_view article : {"", "la ", "le ", "l’", "l'", "les "}) {
      // For "porte", "de" and "cave", the first try is "porte de cave", the second "porte de la
      // cave", and the first one found in noms wins. After "d’" no space is added: "pot", "d’" and
      // "eau" give "pot d’eau".
      std::string nom =
          *evenement.ceci + " " + liaison + (elidee ? "" : " ") + std::string(article) + *evenement.cela;
      if (!noms.contains(nom)) continue;
      // The long name becomes the rule's only element. Flag, name and preposition of the second
      // are cleared together, so that nothing of it remains in the event. When no name matches,
      // the rule keeps its two elements.
      evenement.ceci = std::move(nom);
      evenement.isCela = false;
      evenement.cela.reset();
      evenement.prepositionCela.clear();
      break;
    }
  }
}

}  // namespace

std::unique_ptr<Jeu> Generateur::genererJeu(const ResultatCompilation& resultat) {
  const Monde& monde = resultat.monde;
  auto jeu = std::make_unique<Jeu>();
  // Comes before the creation of any element, because classeNommee and classeDuJeu search these
  // copies and the game's class list.
  const CopiesClasses copies = numeroterClasses(monde, *jeu);
  const auto classeNommee = [&](std::string_view nom) { return classeDuJeu(copies, *jeu, nullptr, nom); };

  jeu->aides = resultat.aides;
  jeu->parametres = resultat.parametres;
  lireIdentite(monde, *jeu);
  jeu->objets.push_back(creerInventaire(*jeu, classeNommee("special")));

  // creerLieu takes one id per place and nothing else draws ids during the loop, so place k has
  // the id premierLieu + k: if the first is 12, the third is 14.
  const int premierLieu = jeu->nextID;
  for (const ElementGenerique* lieu : monde.lieux)
    jeu->lieux.push_back(creerLieu(*lieu, *jeu, classeNommee("lieu")));
  // The index and the links wait until all the places exist, since a place may be declared
  // relative to one that comes later in the scenario.
  const IndexLieux lieux(jeu->lieux);
  for (std::size_t k = 0; k < monde.lieux.size(); ++k) {
    ajouterVoisin(lieux, *monde.lieux[k], premierLieu + static_cast<int>(k));
  }

  // The player needs the index of places, and must exist before the objects because they may be
  // placed on him.
  jeu->objets.push_back(creerJoueur(monde, *jeu, lieux, classeNommee("vivant")));
  jeu->joueur = jeu->objets.back().get();
  // The last object created under each name: an object is placed in one created before it.
  std::unordered_map<std::string, Objet*> objetsParNom;
  for (const auto& objet : jeu->objets) objetsParNom[objet->nom] = objet.get();

  for (const ElementGenerique* source : monde.objets) {
    // The player has already been made by creerJoueur; a world object of that name would be a
    // second one and would take his entry in objetsParNom.
    if (utf8::minuscules(source->nom) == "joueur") continue;
    const Classe* classe = classeDuJeu(copies, *jeu, source->classe, "objet");
    auto objet = creerObjet(*source, *jeu, classe);
    // An obstacle gets no position of its own: it is recorded among the neighbours of the place
    // whose way out it stands on, under the id it has just received.
    if (ClasseUtils::heriteDe(classe, "obstacle")) {
      ajouterVoisin(lieux, *source, objet->id);
    } else {
      placerObjet(*source, *objet, *jeu, lieux, objetsParNom);
    }
    // Registered only after it has been placed, so an object cannot be found as its own container.
    // A later object of the same name takes over the entry.
    objetsParNom[objet->nom] = objet.get();
    jeu->objets.push_back(std::move(objet));
  }

  // Without a declared or recognised place, the player starts in the first place of the scenario;
  // a game without places leaves him without a position.
  if (!jeu->joueur->position && !jeu->lieux.empty()) {
    jeu->joueur->position =
        PositionObjet{PrepositionSpatiale::dans, EClasseRacine::lieu, jeu->lieux.front()->id};
  }

  // Collected once all places and objects exist, so that lireNomsLongs can recognise any of their
  // names, whatever the order of declaration.
  std::unordered_set<std::string> nomsElements;
  for (const auto& lieu : jeu->lieux) nomsElements.insert(lieu->nom);
  for (const auto& objet : jeu->objets) nomsElements.insert(objet->nom);
  for (const Regle& regle : resultat.regles) {
    // Only rules that act before, after or instead of an action become listeners; the other types
    // are left out.
    if (regle.typeRegle != TypeRegle::avant && regle.typeRegle != TypeRegle::apres &&
        regle.typeRegle != TypeRegle::remplacer) {
      continue;
    }
    jeu->auditeurs.push_back(getAuditeur(regle));
    relierClassesEvenements(jeu->auditeurs.back(), copies);
    lireNomsLongs(jeu->auditeurs.back(), nomsElements);
  }
  jeu->actions = resultat.actions;
  jeu->conditionsDesTextes = resultat.conditionsDesTextes;
  jeu->balisesDesTextes = resultat.balisesDesTextes;
  for (const ElementGenerique* compteur : resultat.compteurs) {
    jeu->compteurs.push_back(creerCompteur(*compteur, classeNommee("compteur")));
  }
  return jeu;
}

// If the kitchen is declared north of the living room, the living room gets the kitchen as its
// "nord" neighbour and the kitchen gets the living room as its "sud" one. A door or an obstacle is
// recorded on the reference place only. The id is passed separately because it belongs to the
// game's element, not to the world's.
void Generateur::ajouterVoisin(const IndexLieux& lieux, const ElementGenerique& element, int id) {
  if (!element.positionString) return;
  const ELocalisation direction = getLocalisation(element.positionString->position);
  const int idReference = getLieuID(lieux, element.positionString->complement, true);
  // Both the direction and the reference place are needed; when either is missing, no link is made
  // at all.
  if (direction == ELocalisation::inconnu || idReference == -1) {
    console::avertissement("positionString pas trouvé: " + element.nom + " " +
                           element.positionString->position + " " + element.positionString->complement);
    return;
  }
  EClasseRacine type = EClasseRacine::obstacle;
  if (ClasseUtils::heriteDe(element.classe, "lieu")) {
    type = EClasseRacine::lieu;
  } else if (ClasseUtils::heriteDe(element.classe, "porte")) {
    type = EClasseRacine::porte;
  }
  if (Lieu* reference = lieux.lieu(idReference)) reference->voisins.push_back(Voisin{id, type, direction});
  if (type == EClasseRacine::lieu) {
    if (Lieu* lieu = lieux.lieu(id))
      lieu->voisins.push_back(Voisin{idReference, EClasseRacine::lieu, getOpposePosition(direction)});
  }
}

Auditeur Generateur::getAuditeur(const Regle& regle) {
  return Auditeur{regle.typeRegle, regle.evenements, regle.instructions, 0, false};
}

// Answers -1 both when no place matches and when several match equally well; verbeux only decides
// whether a warning tells the two cases apart.
int Generateur::getLieuID(const IndexLieux& lieux, std::string_view intitule, bool verbeux) {
  const std::string nom = utf8::minuscules(intitule);
  const IndexLieux::Recherche recherche = lieux.chercher(nom);
  if (recherche.id != -1) return recherche.id;
  if (verbeux) {
    if (recherche.plusieursEgaux) {
      console::avertissement("complément position pas trouvé (plusieurs candidats) : " + nom);
    } else {
      console::avertissement("complément position pas trouvé : intituleLieu=" + nom);
    }
  }
  return -1;
}

Objet* Generateur::getContenantSupportOuCouvrant(
    const std::unordered_map<std::string, Objet*>& derniersParNom, std::string_view intitule) {
  std::string nom = utf8::minuscules(intitule);
  // What is carried is positioned on the player, so his name replaces that of the inventory before
  // the search.
  if (nom == "inventaire") nom = "joueur";
  const auto trouve = derniersParNom.find(nom);
  return trouve == derniersParNom.end() ? nullptr : trouve->second;
}

void Generateur::attribuerEtatsParDefaut(const Classe* classe, ElementJeu& element, ListeEtats& etats) {
  if (!classe) return;
  // Climbs to the root class first, so the states of the most general class are added before those
  // of the more specific ones. A null class ends the climb and also covers an element without a
  // class.
  attribuerEtatsParDefaut(classe->parent, element, etats);
  for (const auto& etat : classe->etats) etats.ajouterEtatElement(element, etat, false);
}

ELocalisation Generateur::getLocalisation(std::string_view texte) {
  const ExpressionReguliere& debut = ExprReg::catalogue().xLocalisationDebut;
  const ExpressionReguliere& fin = ExprReg::catalogue().xLocalisationFin;
  // The opening and closing words matched by the two patterns are removed and the rest is trimmed;
  // what remains must equal one of the words below exactly. "dessous" and "dessus" are read as bas
  // and haut, so this method does not return the enumerators of those names.
  const std::string mot = utf8::rogner(fin.remplacer(debut.remplacer(utf8::rogner(texte), ""), ""));
  if (mot == "bas" || mot == "dessous") return ELocalisation::bas;
  if (mot == "haut" || mot == "dessus") return ELocalisation::haut;
  if (mot == "extérieur" || mot == "exterieur" || mot == "hors") return ELocalisation::exterieur;
  if (mot == "intérieur" || mot == "interieur" || mot == "dans") return ELocalisation::interieur;
  if (mot == "est") return ELocalisation::est;
  if (mot == "ouest") return ELocalisation::ouest;
  if (mot == "nord") return ELocalisation::nord;
  if (mot == "sud") return ELocalisation::sud;
  console::avertissement("Localisation pas connue: " + mot);
  return ELocalisation::inconnu;
}

// Gives the direction of the way back between two places. The eight paired directions are
// symmetrical: taking the opposite twice returns the first one.
ELocalisation Generateur::getOpposePosition(ELocalisation localisation) {
  switch (localisation) {
    case ELocalisation::bas:
      return ELocalisation::haut;
    case ELocalisation::haut:
      return ELocalisation::bas;
    case ELocalisation::est:
      return ELocalisation::ouest;
    case ELocalisation::ouest:
      return ELocalisation::est;
    case ELocalisation::nord:
      return ELocalisation::sud;
    case ELocalisation::sud:
      return ELocalisation::nord;
    case ELocalisation::interieur:
      return ELocalisation::exterieur;
    case ELocalisation::exterieur:
      return ELocalisation::interieur;
    case ELocalisation::inconnu:
    // These two have no opposite here; getLocalisation already turns their words into bas and
    // haut, so ajouterVoisin does not pass them.
    case ELocalisation::dessous:
    case ELocalisation::dessus:
      break;
  }
  return ELocalisation::inconnu;
}

}  // namespace grivon

/*
 * Chooses which rules answer an event. The constructor files pointers to the listeners by rule
 * type; avant(), apres() and remplacer() then go through retrouverInstructions(), which scores
 * each listener with calculerScore() and keeps those tied for the best score. A score is a base
 * set by how the rule designates its arguments, plus the level of the class and a bonus for the
 * verb. The pointers lead into the vector given to the constructor, which must outlive this object
 * and must not be reallocated.
 */
#include "moteur/Declencheur.hpp"

#include <algorithm>
#include <string>

#include "commun/Console.hpp"
#include "modele/ClasseUtils.hpp"

namespace grivon {

namespace {

// How a rule event names one of its arguments.
enum class Designation { substitut, classe, nom };

Designation designation(const std::optional<std::string>& nom, const Classe* classe) {
  // Tested before the class, so a placeholder stays a placeholder even if the rule also carries a
  // class. An absent name equals neither word and falls through to the next tests.
  if (nom == "ceci" || nom == "cela") return Designation::substitut;
  if (classe != nullptr) return Designation::classe;
  return Designation::nom;
}

bool herite(const Classe* classeArgument, const Classe* classeRegle) {
  // A rule without a class matches nothing here, and the test keeps its name from being read
  // through a null pointer.
  return classeRegle != nullptr && ClasseUtils::heriteDe(classeArgument, classeRegle->nom);
}

// A rule for any action: no verb, no argument.
bool estGenerique(const Evenement& regle) {
  // Such rules get no score: calculerScore() returns 0 for them and retrouverInstructions()
  // handles them apart.
  return regle.type == TypeEvenement::action && !regle.infinitif && !regle.isCeci && !regle.isCela;
}

int scoreSansArgument(const Evenement& regle) {
  // The verb has already been compared by calculerScore(), so only the shape is left to check. No
  // bonus is added, since whatever scores here names the verb.
  return (regle.infinitif && !regle.isCeci && !regle.isCela) ? Declencheur::SCORE_NOM : 0;
}

// v is the verb bonus, 100 or 0. With the verb named, a rule for the very element scores 4000 +
// 100 = 4100, one for a class of level 3 scores 1000 + 3 + 100 = 1103, and one for "ceci" scores
// 250 + 100 = 350.
int scoreCeci(const Evenement& regle, const Evenement& commande, int v) {
  if (!regle.isCeci || regle.isCela) return 0;
  switch (designation(regle.ceci, regle.classeCeci)) {
    case Designation::classe:
      return herite(commande.classeCeci, regle.classeCeci) ? 1000 + regle.classeCeci->niveau + v : 0;
    case Designation::substitut:
      return 250 + v;
    case Designation::nom:
      return regle.ceci == commande.ceci ? Declencheur::SCORE_NOM + v : 0;
  }
  return 0;
}

// Rows of the same shape are tried in order; those without verb also match the arguments crosswise.
int scoreCeciCela(const Evenement& regle, const Evenement& commande, int v) {
  if (!regle.isCeci || !regle.isCela) return 0;
  // A rule that names a verb keeps its arguments in their order; without a verb, either order may
  // fit.
  const bool sansVerbe = !regle.infinitif;
  const Designation d1 = designation(regle.ceci, regle.classeCeci);
  const Designation d2 = designation(regle.cela, regle.classeCela);
  const Classe* c1 = regle.classeCeci;
  const Classe* c2 = regle.classeCela;
  const Classe* argCeci = commande.classeCeci;
  const Classe* argCela = commande.classeCela;
  // These names give the command's argument, then the rule's position: ceciEst2 is true when the
  // command's "ceci" is what the rule names second.
  const bool ceciEst1 = regle.ceci == commande.ceci;
  const bool celaEst2 = regle.cela == commande.cela;
  const bool ceciEst2 = regle.cela == commande.ceci;
  const bool celaEst1 = regle.ceci == commande.cela;
  using D = Designation;

  if (d1 == D::classe && d2 == D::classe) {
    // The higher level counts for the pair: classes of levels 2 and 4 with a verb give 1000 + 4 +
    // 100 = 1104.
    const int niveau = std::max(c1->niveau, c2->niveau);
    if (herite(argCeci, c1) && herite(argCela, c2)) return 1000 + niveau + v;
    if (sansVerbe && herite(argCeci, c2) && herite(argCela, c1)) return 1000 + niveau;
  } else if (d1 == D::classe && d2 == D::substitut) {
    if (herite(argCeci, c1)) return 625 + c1->niveau + v;
    if (sansVerbe && herite(argCela, c1)) return 625 + c1->niveau;
  } else if (d1 == D::classe && d2 == D::nom) {
    // One name and one class rank between two classes (1000) and two names (4000).
    if (herite(argCeci, c1) && celaEst2) return 2500 + c1->niveau + v;
    if (sansVerbe && herite(argCela, c1) && ceciEst2) return 2500 + c1->niveau;
  } else if (d1 == D::substitut && d2 == D::classe) {
    if (herite(argCela, c2)) return 625 + c2->niveau + v;
    if (sansVerbe && herite(argCeci, c2)) return 500 + c2->niveau;
  } else if (d1 == D::nom && d2 == D::classe) {
    if (ceciEst1 && herite(argCela, c2)) return 2500 + c2->niveau + v;
    if (sansVerbe && herite(argCeci, c2) && celaEst1) return 2500 + c2->niveau;
  } else if (d1 == D::substitut && d2 == D::substitut) {
    // Two placeholders accept whatever pair is given, hence the lowest base.
    return 250 + v;
  } else if (d1 == D::substitut && d2 == D::nom) {
    if (celaEst2) return 2125 + v;
    if (sansVerbe && ceciEst2) return 2000;
  } else if (d1 == D::nom && d2 == D::substitut) {
    if (ceciEst1) return 2125 + v;
    if (sansVerbe && celaEst1) return 2125;
  } else if (d1 == D::nom && d2 == D::nom) {
    if (ceciEst1 && celaEst2) return Declencheur::SCORE_NOM + v;
    if (sansVerbe && ceciEst2 && celaEst1) return Declencheur::SCORE_NOM;
  }
  return 0;
}

}  // namespace

Declencheur::Declencheur(std::vector<Auditeur>& auditeurs, bool verbeux) : verbeux_(verbeux) {
  for (Auditeur& auditeur : auditeurs) {
    switch (auditeur.type) {
      case TypeRegle::avant:
        auditeursAvant_.push_back(&auditeur);
        break;
      case TypeRegle::apres:
        auditeursApres_.push_back(&auditeur);
        break;
      case TypeRegle::remplacer:
        auditeursRemplacer_.push_back(&auditeur);
        break;
      // Rules of these types are reported and filed in no list, so they never fire from here.
      case TypeRegle::inconnu:
      case TypeRegle::si:
        console::erreur("Declencheur > type d’auditeur inconnu: " + std::string(versTexte(auditeur.type)));
    }
  }
}

std::vector<Declenchement> Declencheur::avant(const Evenement& evenement) {
  return retrouverInstructions(evenement, TypeRegle::avant);
}

std::vector<Declenchement> Declencheur::apres(const Evenement& evenement) {
  return retrouverInstructions(evenement, TypeRegle::apres);
}

std::vector<Declenchement> Declencheur::remplacer(const Evenement& evenement) {
  return retrouverInstructions(evenement, TypeRegle::remplacer);
}

const std::vector<Auditeur*>& Declencheur::auditeursDe(TypeRegle typeRegle) const {
  // Whatever is neither avant nor apres gets the remplacer list.
  if (typeRegle == TypeRegle::avant) return auditeursAvant_;
  if (typeRegle == TypeRegle::apres) return auditeursApres_;
  return auditeursRemplacer_;
}

int Declencheur::calculerScore(const Evenement& regle, const Evenement& commande) {
  // Movement rules are read by the compiler but no command raises such an event.
  if (regle.type == TypeEvenement::deplacement || estGenerique(regle)) return 0;
  // A verb that differs rules the event out at once; a rule without a verb goes on, but earns no
  // bonus.
  if (regle.infinitif && regle.infinitif != commande.infinitif) return 0;
  const int v = regle.infinitif ? BONUS_VERBE : 0;
  // From here the number of arguments in the command picks the scorer, and each scorer rejects
  // rules of another shape: a rule about "ceci" alone never answers a command with two arguments.
  if (!commande.isCeci && !commande.isCela) return scoreSansArgument(regle);
  if (commande.isCeci && !commande.isCela) return scoreCeci(regle, commande, v);
  if (commande.isCeci && commande.isCela) return scoreCeciCela(regle, commande, v);
  return 0;
}

std::vector<Declenchement> Declencheur::retrouverInstructions(const Evenement& evenement,
                                                              TypeRegle typeRegle) {
  const bool celaSeul = evenement.isCela && !evenement.isCeci;
  if (celaSeul) {
    console::erreur(
        "Déclencheur ne peut pas se faire sur « cela » uniquement. Seuls « (rien) », « ceci » et « ceci et "
        "cela » sont autorisés.");
  }
  Auditeur* generique = nullptr;
  // Two passes are needed, as the best score is known only once all the listeners have been
  // scored.
  std::vector<std::pair<Auditeur*, int>> scores;
  int meilleur = 0;
  for (Auditeur* auditeur : auditeursDe(typeRegle)) {
    int score = 0;
    for (const Evenement& regle : auditeur->evenements) {
      if (estGenerique(regle)) {
        auditeur->estRegleActionQuelconque = true;
        generique = auditeur;
      } else if (!celaSeul) {
        // A listener with several events counts for its best one, and so fires at most once per
        // call.
        score = std::max(score, calculerScore(regle, evenement));
      }
    }
    scores.emplace_back(auditeur, score);
    meilleur = std::max(meilleur, score);
  }

  const bool actionAvecGenerique = generique != nullptr && evenement.type == TypeEvenement::action;
  // The null pointer used when there is no generic rule never leaves this method: the entry is
  // added only if actionAvecGenerique holds.
  const Declenchement declenchementGenerique{generique ? &generique->instructions : nullptr,
                                             generique ? generique->declenchements : 0, true};
  std::vector<Declenchement> trouves;
  if (actionAvecGenerique && typeRegle == TypeRegle::avant) trouves.push_back(declenchementGenerique);
  // Without this test, a best score of 0 would make all the listeners that do not apply tie and
  // fire.
  if (meilleur > 0) {
    for (auto& [auditeur, score] : scores) {
      if (score != meilleur) continue;
      // Counted before the result is built, so the first firing is handed over with the number 1.
      ++auditeur->declenchements;
      trouves.push_back(Declenchement{&auditeur->instructions, auditeur->declenchements, false});
    }
  }
  if (actionAvecGenerique && typeRegle == TypeRegle::apres) trouves.push_back(declenchementGenerique);
  if (verbeux_) {
    console::trace("retrouverInstructions >>> " + std::string(versTexte(typeRegle)) + " : " +
                   std::to_string(trouves.size()) + " règle(s), score " + std::to_string(meilleur));
  }
  return trouves;
}

}  // namespace grivon

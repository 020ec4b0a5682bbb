/*
 * Verifies a package and installs it from a private copy. installerCopieVerifiee reads the file
 * once into memory, checks the signature and the signed version, writes the same bytes into the
 * protected folder and calls installer on that copy. An empty string means success; other text is
 * the reason for the refusal or failure.
 */
#include "coquille/miseajour/InstallationProtegee.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "coquille/Identite.hpp"
#include "coquille/miseajour/SignatureMinisign.hpp"

namespace grivon::coquille {

namespace {

constexpr std::size_t tailleMaxPaquet = std::size_t{512} << 20;

std::string erreurSysteme(const std::string& quoi) {
  return quoi + " : " + std::strerror(errno);
}

// The whole file, read through one descriptor, never following a link.
std::optional<std::string> lireUneFois(const std::filesystem::path& chemin, std::string& raison) {
  const int descripteur = open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descripteur < 0) return raison = erreurSysteme("lecture de " + chemin.string()), std::nullopt;
  std::string contenu;
  char morceau[65536];
  ssize_t lu = 0;
  // Stops at most one 64 KiB block past the cap, so an oversized file is refused without being
  // read whole.
  while ((lu = read(descripteur, morceau, sizeof morceau)) > 0 && contenu.size() <= tailleMaxPaquet)
    contenu.append(morceau, static_cast<std::size_t>(lu));
  close(descripteur);
  if (lu < 0) return raison = erreurSysteme("lecture de " + chemin.string()), std::nullopt;
  if (contenu.size() > tailleMaxPaquet) return raison = "paquet trop grand", std::nullopt;
  return contenu;
}

// The folder exists as a real folder of this user, writable by no one else.
std::string preparerDossier(const std::filesystem::path& dossier) {
  std::error_code erreur;
  std::filesystem::create_directories(dossier, erreur);
  struct stat etat {};
  // lstat also reveals a failed creation above, and it describes a link itself, so a link to a
  // folder fails the S_ISDIR test.
  if (lstat(dossier.c_str(), &etat) != 0) return erreurSysteme("dossier " + dossier.string());
  // A mode of 0775 is refused; 0755 passes and is then narrowed to 0700.
  if (!S_ISDIR(etat.st_mode) || etat.st_uid != geteuid() || (etat.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return "le dossier " + dossier.string() + " n’est pas réservé à l’administrateur";
  chmod(dossier.c_str(), 0700);
  return {};
}

}  // namespace

std::string installerCopieVerifiee(const PaquetTelecharge& paquet, std::string_view clePublique,
                                   const std::filesystem::path& dossierProtege,
                                   const std::function<bool(const std::filesystem::path&)>& installer) {
  std::string raison;
  // Later changes to the author's file have no effect, because it is not opened again.
  const std::optional<std::string> contenu = lireUneFois(paquet.fichier, raison);
  if (!contenu) return raison;
  if (raison = verifierSignature(*contenu, paquet.signature, clePublique); !raison.empty()) return raison;
  std::string commentaire;
  if (raison = verifierCommentaire(paquet.signature, clePublique, commentaire); !raison.empty())
    return raison;
  if (versionSignee(commentaire) != paquet.version)
    return "la version signée (« " + commentaire + " ») n’est pas celle attendue (" + paquet.version + ")";

  if (raison = preparerDossier(dossierProtege); !raison.empty()) return raison;
  const std::filesystem::path copie =
      dossierProtege / (std::string(nomPaquet) + "_" + paquet.version + ".deb");
  // A copy left by an interrupted run has to go first, since O_EXCL refuses an existing name.
  unlink(copie.c_str());
  const int descripteur = open(copie.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descripteur < 0) return erreurSysteme("copie " + copie.string());
  std::size_t ecrit = 0;
  // write may accept only part of the data, so the loop continues from ecrit.
  while (ecrit < contenu->size()) {
    const ssize_t n = write(descripteur, contenu->data() + ecrit, contenu->size() - ecrit);
    if (n <= 0) break;
    ecrit += static_cast<std::size_t>(n);
  }
  close(descripteur);
  // An incomplete copy never reaches installer, and the copy is deleted whether or not the
  // installation succeeds.
  const bool installe = ecrit == contenu->size() && installer(copie);
  unlink(copie.c_str());
  if (ecrit != contenu->size()) return "copie incomplète de " + copie.string();
  return installe ? std::string() : "l’installation du paquet a échoué";
}

}  // namespace grivon::coquille

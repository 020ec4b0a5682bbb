/*
 * Runs an update attempt from the endpoint's document to the installed package. deroulerMiseAJour
 * reads the document, compares versions, checks the signed version, asks, downloads the package,
 * verifies it in memory, writes it and hands it to the Installateur. A step that fails or is
 * declined returns early with an IssueMiseAJour, so later steps can rely on what earlier ones
 * established. Dialogs and installation go through interfaces, which keeps this sequence free of
 * GTK.
 */
#include "coquille/miseajour/DeroulementMiseAJour.hpp"

#include <sodium.h>

#include <fstream>

#include "coquille/Identite.hpp"
#include "coquille/miseajour/ClientHttps.hpp"
#include "coquille/miseajour/SignatureMinisign.hpp"
#include "coquille/miseajour/VersionSemantique.hpp"

namespace grivon::coquille {

namespace {

constexpr std::size_t tailleMaxDocument = 1 << 20;
// 512 MiB, the same cap that installerCopieVerifiee applies; raising only this one would let
// through packages that the privileged step then refuses.
constexpr std::size_t tailleMaxPaquet = std::size_t{512} << 20;

void remplacer(std::string& texte, std::string_view motif, std::string_view valeur) {
  // The search resumes after the inserted value, so a value that itself contains motif cannot loop
  // forever.
  for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + valeur.size()))
    texte.replace(i, motif.size(), valeur);
}

// The file's name from its address, reduced to characters that are safe in a path.
std::string nomFichierPaquet(std::string_view adresse) {
  // An address ending in "/v2/paquet%201.deb?x=3" gives "paquet201.deb": the query goes first,
  // since it may hold a slash, then the folders, then the percent sign.
  adresse = adresse.substr(0, adresse.find_first_of("?#"));
  std::string nom(adresse.substr(adresse.find_last_of('/') + 1));
  std::erase_if(nom, [](char c) {
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
             c == '_' || c == '-' || c == '+');
  });
  // Covers an address that ends in a slash, as well as "." and "..", which would name a folder.
  if (nom.empty() || nom.front() == '.') nom = std::string(coquille::nomPaquet) + ".deb";
  return nom;
}

// The document may give the signature file's text as it is, or base64-encoded on one line.
std::string texteSignature(const std::string& signature);

}  // namespace

std::string_view nomIssue(IssueMiseAJour issue) {
  switch (issue) {
    case IssueMiseAJour::echec:
      return "echec";
    case IssueMiseAJour::aJour:
      return "a-jour";
    case IssueMiseAJour::refusee:
      return "refusee";
    case IssueMiseAJour::nonVerifiee:
      return "non-verifiee";
    case IssueMiseAJour::gardee:
      return "gardee";
    case IssueMiseAJour::installee:
      return "installee";
  }
  return "echec";
}

std::optional<std::string> versionSignee(std::string_view commentaire) {
  const std::size_t espace = commentaire.find(' ');
  // The first word must be exactly nomPaquet, so a signature made for another package under the
  // same key gives no version.
  if (espace == std::string_view::npos || commentaire.substr(0, espace) != nomPaquet) return std::nullopt;
  const std::string_view suite = commentaire.substr(espace + 1);
  const std::string version(suite.substr(0, suite.find(' ')));
  if (version.empty() || version.front() < '0' || version.front() > '9' || !lireVersion(version))
    return std::nullopt;
  return version;
}

std::string adresseDocument(std::string_view modele) {
  std::string adresse(modele);
  remplacer(adresse, "{{current_version}}", versionApplication);
  remplacer(adresse, "{{target}}", cibleMiseAJour);
  return adresse;
}

std::string titreProposition() {
  return "A new version of " + std::string(coquille::nomPaquet) + " is available!";
}

std::string texteProposition(const Publication& publication) {
  return std::string(coquille::nomPaquet) + " " + publication.version + " is now available -- you have " +
         std::string(versionApplication) + ".\n\nWould you like to install it now?\n\nRelease Notes:\n" +
         publication.notes;
}

IssueMiseAJour deroulerMiseAJour(const ReglagesMiseAJour& reglages, DialoguesMiseAJour& dialogues,
                                 Installateur& installateur,
                                 const std::function<void(const std::string&)>& journal) {
  const ReponseHttps reponse = telechargerHttps(adresseDocument(reglages.adresse), "application/json",
                                                reglages.autorite, tailleMaxDocument);
  if (!reponse.erreur.empty()) return journal(reponse.erreur), IssueMiseAJour::echec;
  if (reponse.statut != 200)
    return journal("Download request failed with status: " + std::to_string(reponse.statut)),
           IssueMiseAJour::echec;
  const auto document = lireDocument(reponse.corps, cibleMiseAJour);
  if (const auto* erreur = std::get_if<ErreurDocument>(&document))
    return journal(erreur->message), IssueMiseAJour::echec;
  const Publication& publication = std::get<Publication>(document);
  const auto distante = lireVersion(publication.version);
  if (!distante) return journal("Unable to extract `version` from remote server"), IssueMiseAJour::echec;
  // An equal or older version ends here: a build at 0.201.0 that is offered 0.201.0 is up to date.
  // versionApplication must itself be readable by lireVersion, as the result is dereferenced
  // directly.
  if (comparer(*distante, *lireVersion(versionApplication)) <= 0) return IssueMiseAJour::aJour;

  // The document is not signed: the version offered is the one the signature's trusted comment carries,
  // checked before the question, so that an older signed release is never offered as a new one.
  if (!reglages.clePublique.empty() && !publication.signature.empty()) {
    std::string commentaire;
    const std::string raison =
        verifierCommentaire(texteSignature(publication.signature), reglages.clePublique, commentaire);
    if (!raison.empty()) return journal("Verify signature error: " + raison), IssueMiseAJour::nonVerifiee;
    const std::optional<std::string> signee = versionSignee(commentaire);
    // An empty optional never equals a string, so a comment without a readable version is refused
    // as well.
    if (signee != publication.version)
      return journal("Verify signature error: la version signée (« " + commentaire +
                     " ») n’est pas celle annoncée (" + publication.version + ")"),
             IssueMiseAJour::nonVerifiee;
  }

  if (!dialogues.proposerInstallation(titreProposition(), texteProposition(publication)))
    return IssueMiseAJour::refusee;
  // A build without a key, or a release without a signature, still announces the new version, but
  // the attempt stops here before any package is downloaded.
  if (reglages.clePublique.empty())
    return journal("Verify signature error: this build has no public key"), IssueMiseAJour::nonVerifiee;
  if (publication.signature.empty())
    return journal("Verify signature error: the release has no signature"), IssueMiseAJour::nonVerifiee;
  const ReponseHttps paquet =
      telechargerHttps(publication.adresse, "application/octet-stream", reglages.autorite, tailleMaxPaquet);
  if (!paquet.erreur.empty()) return journal(paquet.erreur), IssueMiseAJour::echec;
  if (paquet.statut != 200)
    return journal("Download request failed with status: " + std::to_string(paquet.statut)),
           IssueMiseAJour::echec;
  // The body is checked against the signature while still in memory; the check before the question
  // had no package to look at.
  const std::string raison =
      verifierSignature(paquet.corps, texteSignature(publication.signature), reglages.clePublique);
  if (!raison.empty()) return journal("Verify signature error: " + raison), IssueMiseAJour::nonVerifiee;

  // Only a verified package is ever written.
  std::error_code erreur;
  // The error is not tested here: if the folder is missing, the file cannot be written and the
  // check below catches it.
  std::filesystem::create_directories(reglages.dossierTelechargement, erreur);
  const std::filesystem::path fichier =
      reglages.dossierTelechargement / nomFichierPaquet(publication.adresse);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before its size is read. A full disk then shows up as a size mismatch.
  std::ofstream(fichier, std::ios::binary | std::ios::trunc)
      .write(paquet.corps.data(), static_cast<std::streamsize>(paquet.corps.size()));
  if (!std::filesystem::exists(fichier) || std::filesystem::file_size(fichier, erreur) != paquet.corps.size())
    return journal("cannot write " + fichier.string()), IssueMiseAJour::echec;

  // The decoded signature text is passed on because installerCopieVerifiee verifies it as given,
  // without the base64 step.
  switch (installateur.installer({fichier, texteSignature(publication.signature), publication.version})) {
    case ResultatInstallation::echec:
      journal("installer failed to start");
      return IssueMiseAJour::echec;
    case ResultatInstallation::gardee:
      dialogues.informer("La version " + publication.version +
                         " de Grivon, vérifiée, est enregistrée dans « " + fichier.string() +
                         " ». Installez-la avec le gestionnaire de paquets (apt install ./" +
                         fichier.filename().string() + " dans ce dossier).");
      return IssueMiseAJour::gardee;
    case ResultatInstallation::installee:
      break;
  }
  // The answer does not change the outcome; acting on a yes is left to the dialog implementation.
  dialogues.proposerRedemarrage(
      "Ready to Restart", "The installation was successful, do you want to restart the application now?");
  return IssueMiseAJour::installee;
}

namespace {

std::string texteSignature(const std::string& signature) {
  if (signature.starts_with("untrusted comment:")) return signature;
  // Base64 never decodes to more bytes than its own length, 4 characters giving at most 3, so this
  // buffer is large enough before the resize. Input that does not decode is returned unchanged and
  // left for the verification to judge.
  std::string decode(signature.size(), '\0');
  std::size_t taille = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(decode.data()), decode.size(), signature.data(),
                        signature.size(), " \r\n", &taille, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return signature;
  decode.resize(taille);
  return decode;
}

}  // namespace

}  // namespace grivon::coquille

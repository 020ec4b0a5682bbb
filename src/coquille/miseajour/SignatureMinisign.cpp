/*
 * Checks minisign signatures with libsodium, for a file's bytes or for the trusted comment alone.
 * Both entry points start the library, decode the key, then split the signature and match it with
 * that key. After that, verifierSignature tests the file's own signature before the global one,
 * while verifierCommentaire tests only the global one and hands the comment out. Each step reports
 * failure as a non-empty reason, which the entry points return unchanged, so the first failure
 * ends the check.
 */
#include "coquille/miseajour/SignatureMinisign.hpp"

#include <sodium.h>

#include <array>
#include <optional>
#include <vector>

namespace grivon::coquille {

namespace {

constexpr std::string_view prefixeNonAuthentifie = "untrusted comment:";
constexpr std::string_view prefixeAuthentifie = "trusted comment: ";

// The lines are views into texte, which must outlive them. Empty lines are dropped and a '\r'
// before the newline is cut, so CRLF files and trailing blank lines give the same result.
std::vector<std::string_view> lignes(std::string_view texte) {
  std::vector<std::string_view> resultat;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    // Without a newline left, fin is npos and substr takes the whole rest, so a last line needs no
    // '\n'.
    std::string_view ligne = texte.substr(0, fin);
    if (ligne.ends_with('\r')) ligne.remove_suffix(1);
    if (!ligne.empty()) resultat.push_back(ligne);
    if (fin == std::string_view::npos) break;
    texte.remove_prefix(fin + 1);
  }
  return resultat;
}

std::optional<std::vector<unsigned char>> base64(std::string_view texte) {
  // Decoded base64 is never longer than its text, so this buffer is large enough; it is cut to the
  // real size afterwards.
  std::vector<unsigned char> octets(texte.size());
  std::size_t taille = 0;
  // No characters to ignore and no end pointer are given, so a stray space or trailing text makes
  // the decoding fail.
  if (sodium_base642bin(octets.data(), octets.size(), texte.data(), texte.size(), nullptr, &taille, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0)
    return std::nullopt;
  octets.resize(taille);
  return octets;
}

struct ClePublique {
  std::array<unsigned char, 8> identifiant;
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> cle;
};

std::optional<ClePublique> lireCle(std::string_view texte) {
  auto parties = lignes(texte);
  // The comment line is optional, but exactly one line must remain once it is gone.
  if (!parties.empty() && parties.front().starts_with(prefixeNonAuthentifie)) parties.erase(parties.begin());
  if (parties.size() != 1) return std::nullopt;
  const auto octets = base64(parties.front());
  // 42 bytes: 2 algorithm letters, 8 of key identifier, 32 of Ed25519 key. The fixed offsets of
  // the copies below rely on this size.
  if (!octets || octets->size() != 42 || (*octets)[0] != 'E' || (*octets)[1] != 'd') return std::nullopt;
  ClePublique cle;
  std::copy(octets->begin() + 2, octets->begin() + 10, cle.identifiant.begin());
  std::copy(octets->begin() + 10, octets->end(), cle.cle.begin());
  return cle;
}

// A signature's parts, read and matched with the key.
struct SignatureLue {
  std::vector<unsigned char> corps;    // algorithm, key id, signature of the file
  std::vector<unsigned char> globale;  // signature of the file's signature and the trusted comment
  std::string_view commentaire;
};

// Fills lue only when it returns an empty string. Its commentaire stays a view into signature, so
// that text must outlive lue.
std::string lireSignature(std::string_view signature, const ClePublique& cle, SignatureLue& lue) {
  const auto parties = lignes(signature);
  if (parties.size() != 4 || !parties[0].starts_with(prefixeNonAuthentifie) ||
      !parties[2].starts_with(prefixeAuthentifie))
    return "signature illisible";
  const auto corps = base64(parties[1]);
  const auto globale = base64(parties[3]);
  // 74 bytes: 2 algorithm letters, 8 of key identifier, 64 of signature. The later reads at offset
  // 10 rely on it.
  if (!corps || corps->size() != 74 || !globale || globale->size() != crypto_sign_BYTES)
    return "signature illisible";
  if ((*corps)[0] != 'E' || ((*corps)[1] != 'D' && (*corps)[1] != 'd'))
    return "algorithme de signature inconnu";
  // Comparing identifiers gives a clearer reason than a failed verification would; the proof
  // itself comes from the signature checks.
  if (!std::equal(cle.identifiant.begin(), cle.identifiant.end(), corps->begin() + 2))
    return "signé par une autre clé";
  lue = {*corps, *globale, parties[2].substr(prefixeAuthentifie.size())};
  return {};
}

// The trusted comment is signed together with the file's signature.
std::string verifierGlobale(const SignatureLue& lue, const ClePublique& cle) {
  // Rebuilds the signed message: the 64 signature bytes without the 10 before them, then the
  // comment without its prefix. A comment of 20 bytes gives a message of 84.
  std::vector<unsigned char> signe(lue.corps.begin() + 10, lue.corps.end());
  signe.insert(signe.end(), lue.commentaire.begin(), lue.commentaire.end());
  if (crypto_sign_verify_detached(lue.globale.data(), signe.data(), signe.size(), cle.cle.data()) != 0)
    return "le commentaire authentifié ne correspond pas à sa signature";
  return {};
}

}  // namespace

std::string verifierCommentaire(std::string_view signature, std::string_view clePublique,
                                std::string& commentaire) {
  // sodium_init returns 1 when the library is already running, so only a negative value is a
  // failure.
  if (sodium_init() < 0) return "libsodium ne démarre pas";
  const auto cle = lireCle(clePublique);
  if (!cle) return "clé publique illisible";
  SignatureLue lue;
  if (std::string raison = lireSignature(signature, *cle, lue); !raison.empty()) return raison;
  if (std::string raison = verifierGlobale(lue, *cle); !raison.empty()) return raison;
  // Reached only after verification: on failure the caller's string keeps its former value.
  commentaire = lue.commentaire;
  return {};
}

std::string verifierSignature(std::string_view contenu, std::string_view signature,
                              std::string_view clePublique) {
  if (sodium_init() < 0) return "libsodium ne démarre pas";
  const auto cle = lireCle(clePublique);
  if (!cle) return "clé publique illisible";
  SignatureLue lue;
  if (std::string raison = lireSignature(signature, *cle, lue); !raison.empty()) return raison;
  const unsigned char* signatureFichier = lue.corps.data() + 10;

  // Declared outside the branch because octets may still point to it when the signature is
  // verified.
  std::array<unsigned char, crypto_generichash_BYTES_MAX> empreinte{};
  const auto* octets = reinterpret_cast<const unsigned char*>(contenu.data());
  std::size_t tailleSignee = contenu.size();
  // The prehashed form signs the 64-byte hash, so both the pointer and the size switch to it; the
  // 'd' form keeps the file's bytes.
  if (lue.corps[1] == 'D') {
    crypto_generichash(empreinte.data(), empreinte.size(), octets, contenu.size(), nullptr, 0);
    octets = empreinte.data();
    tailleSignee = empreinte.size();
  }
  if (crypto_sign_verify_detached(signatureFichier, octets, tailleSignee, cle->cle.data()) != 0)
    return "le fichier ne correspond pas à sa signature";
  return verifierGlobale(lue, *cle);
}

}  // namespace grivon::coquille

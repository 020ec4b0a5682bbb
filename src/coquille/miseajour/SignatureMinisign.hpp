#pragma once

#include <string>
#include <string_view>

namespace grivon::coquille {

// Verifies a file's bytes against a signature in minisign's format (Ed25519; the prehashed "ED" form,
// signed over BLAKE2b-512 of the file, and the older "Ed" form over the bytes themselves), with the public
// key of the releases: the base64 line of a minisign public key, with or without its comment line.
// The signature's trusted comment is checked too, so that it cannot be edited.
// Gives an empty string when the file is authentic, otherwise the reason it is not.
std::string verifierSignature(std::string_view contenu, std::string_view signature,
                              std::string_view clePublique);

// Only the signature's trusted comment, which can be checked before the file is at hand: written into
// commentaire when it was signed with this key. Gives an empty string then, otherwise the reason.
std::string verifierCommentaire(std::string_view signature, std::string_view clePublique,
                                std::string& commentaire);

}  // namespace grivon::coquille

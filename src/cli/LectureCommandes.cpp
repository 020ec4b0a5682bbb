#include "cli/LectureCommandes.hpp"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

#include "moteur/CommandesUtils.hpp"

#ifdef GRIVON_LIBEDIT
#include <editline/readline.h>
#endif

namespace grivon::cli {

namespace {

constexpr const char* INVITE = "> ";

#ifdef GRIVON_LIBEDIT
// The Tab key completes the whole line, as on the player's page: the "word" to complete is always the
// line up to the cursor.
char** completerLigne(const char*, int debut, int fin) {
  rl_attempted_completion_over = 1;
  if (debut != 0) return nullptr;
  const std::string ligne(rl_line_buffer, static_cast<std::size_t>(fin));
  const std::string complete = CommandesUtils::obtenirCommandeComplete(ligne);
  if (complete == ligne) return nullptr;
  auto** propositions = static_cast<char**>(std::malloc(2 * sizeof(char*)));
  if (!propositions) return nullptr;
  propositions[0] = strdup(complete.c_str());
  propositions[1] = nullptr;
  return propositions;
}

char AUCUN_SEPARATEUR[] = "";

// libedit reads and shows multibyte characters only under a UTF-8 character type; the engine itself
// never looks at the locale.
void lireEnUtf8() {
  const char* locale = std::setlocale(LC_CTYPE, "");
  const std::string_view nom = locale ? locale : "C";
  if (nom == "C" || nom == "POSIX") std::setlocale(LC_CTYPE, "C.UTF-8");
}
#endif

[[maybe_unused]] std::size_t compterCaracteres(std::string_view texte) {
  std::size_t caracteres = 0;
  for (const char octet : texte) {
    if ((static_cast<unsigned char>(octet) & 0xC0) != 0x80) ++caracteres;
  }
  return caracteres;
}

// Reads up to the end of the line without ever holding more than `maximum` characters of it: a line of
// 50 MB costs its reading, not its size. False at the end of the input with nothing read.
bool lireLigneBornee(std::string& ligne, std::size_t maximum, bool& tropLongue) {
  ligne.clear();
  tropLongue = false;
  std::streambuf* tampon = std::cin.rdbuf();
  std::size_t caracteres = 0;
  bool lu = false;
  for (int c = tampon->sbumpc(); c != std::char_traits<char>::eof(); c = tampon->sbumpc()) {
    lu = true;
    if (c == '\n') return true;
    if (tropLongue) continue;
    if ((c & 0xC0) != 0x80 && ++caracteres > maximum) {
      tropLongue = true;
      ligne.clear();
      ligne.shrink_to_fit();
      continue;
    }
    ligne += static_cast<char>(c);
  }
  if (!lu) std::cin.setstate(std::ios::eofbit | std::ios::failbit);
  return lu;
}

}  // namespace

LectureCommandes::LectureCommandes(bool terminal) : terminal_(terminal) {
#ifdef GRIVON_LIBEDIT
  if (terminal_) {
    lireEnUtf8();
    rl_attempted_completion_function = completerLigne;
    rl_completer_word_break_characters = AUCUN_SEPARATEUR;
    rl_completion_append_character = '\0';
  }
#endif
}

std::optional<std::string> LectureCommandes::lireLigne(const char* invite) {
  tropLongue_ = false;
#ifdef GRIVON_LIBEDIT
  if (terminal_) {
    char* lue = readline(invite);
    if (!lue) return std::nullopt;
    std::string ligne(lue);
    std::free(lue);
    if (compterCaracteres(ligne) > LONGUEUR_MAX_LIGNE) {
      tropLongue_ = true;
      return std::string();
    }
    return ligne;
  }
#endif
  if (terminal_) std::cout << invite << std::flush;
  std::string ligne;
  if (!lireLigneBornee(ligne, LONGUEUR_MAX_LIGNE, tropLongue_)) return std::nullopt;
  if (ligne.ends_with('\r')) ligne.pop_back();
  return ligne;
}

std::optional<std::string> LectureCommandes::lireCommande() {
  return lireLigne(INVITE);
}

bool LectureCommandes::attendreEntree() {
  return lireLigne("").has_value();
}

void LectureCommandes::retenir(const std::string& commande) {
  if (commande.empty() || commande == precedente_) return;
  precedente_ = commande;
#ifdef GRIVON_LIBEDIT
  if (terminal_) add_history(commande.c_str());
#endif
}

}  // namespace grivon::cli

// grivon-empaqueter: packs the files the workshop serves into the resource table of the executable.
//
//   grivon-empaqueter --cpp TABLE.cpp --donnees TRAMES.bin [--niveau N] PREFIXE DOSSIER [PREFIXE DOSSIER …]
//
// Each file of each DOSSIER (hidden names skipped) becomes one zstd frame, looked up as PREFIXE followed by
// its path inside DOSSIER; a later pair replaces the files of an earlier one with the same path. TRAMES.bin
// holds the frames one after the other, TABLE.cpp the sorted index and an .incbin of TRAMES.bin.
//
// The build runs it every time. A manifest beside TRAMES.bin records what the outputs were made from
// (paths, sizes and modification times of the inputs, the level, this tool's own file); when nothing
// changed it stops at once, and otherwise it compresses only the files that changed and rewrites an
// output only when its bytes differ, so that the build compiles and links again only when needed.
#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view nomOutil = "grivon-empaqueter";
// Level 19 at most: above it zstd uses windows larger than the 8 MiB that browsers accept for a
// zstd Content-Encoding.
constexpr int niveauMaximal = 19;

struct Source {
  std::string prefixe;
  fs::path dossier;
};

struct Options {
  fs::path cpp;
  fs::path donnees;
  int niveau = niveauMaximal;
  std::vector<Source> sources;
};

// One input file, and its frame once compressed or taken back from the previous run.
struct Fichier {
  std::string chemin;
  fs::path source;
  std::uintmax_t taille = 0;
  std::int64_t date = 0;
  std::string trame;
};

// What the previous run recorded for one path.
struct EntreeManifeste {
  std::string source;
  std::uintmax_t taille = 0;
  std::int64_t date = 0;
  std::size_t decalage = 0;
  std::size_t tailleTrame = 0;
};

struct Manifeste {
  std::string entete;
  std::map<std::string, EntreeManifeste> fichiers;
};

[[noreturn]] void echouer(const std::string& message) {
  std::cerr << nomOutil << " : " << message << "\n";
  std::exit(1);
}

std::optional<Options> lireOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string_view> positionnels;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if ((argument == "--cpp" || argument == "--donnees" || argument == "--niveau") && i + 1 < argc) {
      const std::string_view valeur = argv[++i];
      if (argument == "--cpp") options.cpp = valeur;
      if (argument == "--donnees") options.donnees = valeur;
      if (argument == "--niveau") {
        const auto [fin, erreur] =
            std::from_chars(valeur.data(), valeur.data() + valeur.size(), options.niveau);
        if (erreur != std::errc() || fin != valeur.data() + valeur.size() || options.niveau < 1 ||
            options.niveau > niveauMaximal) {
          return std::nullopt;
        }
      }
    } else {
      positionnels.push_back(argument);
    }
  }
  if (options.cpp.empty() || options.donnees.empty() || positionnels.size() % 2 != 0) return std::nullopt;
  for (std::size_t i = 0; i < positionnels.size(); i += 2) {
    const std::string_view prefixe = positionnels[i];
    if (!prefixe.starts_with('/') || !prefixe.ends_with('/')) return std::nullopt;
    options.sources.push_back({std::string(prefixe), fs::path(positionnels[i + 1])});
  }
  return options;
}

std::optional<std::string> lireOctets(const fs::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  if (!flux) return std::nullopt;
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  if (flux.bad()) return std::nullopt;
  return std::move(contenu).str();
}

// Writes through a temporary file and a rename, and only when the bytes differ: an unchanged output keeps
// its date, and nothing that depends on it is rebuilt.
void ecrireSiDifferent(const fs::path& chemin, std::string_view contenu) {
  if (lireOctets(chemin) == contenu) return;
  fs::path provisoire = chemin;
  provisoire += ".provisoire";
  {
    std::ofstream flux(provisoire, std::ios::binary | std::ios::trunc);
    flux.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    if (!flux) echouer("impossible d’écrire « " + provisoire.string() + " ».");
  }
  fs::rename(provisoire, chemin);
}

std::int64_t dateModification(const fs::path& chemin) {
  return static_cast<std::int64_t>(fs::last_write_time(chemin).time_since_epoch().count());
}

bool estCache(const fs::path& nom) {
  return nom.filename().string().starts_with('.');
}

// The files of every source by table path; a source that does not exist adds nothing.
std::map<std::string, Fichier> inventorier(const std::vector<Source>& sources) {
  std::map<std::string, Fichier> fichiers;
  for (const Source& source : sources) {
    if (!fs::is_directory(source.dossier)) continue;
    for (auto it = fs::recursive_directory_iterator(source.dossier); it != fs::recursive_directory_iterator();
         ++it) {
      if (estCache(it->path())) {
        if (it->is_directory()) it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file()) continue;
      const std::string chemin =
          source.prefixe + it->path().lexically_relative(source.dossier).generic_string();
      fichiers[chemin] = {chemin, it->path(), it->file_size(), dateModification(it->path()), {}};
    }
  }
  return fichiers;
}

// What makes the frames: the level, and this tool's own file (a rebuilt packer compresses everything
// again).
std::string decrireCompression(const Options& options) {
  std::ostringstream compression;
  const fs::path outil = fs::read_symlink("/proc/self/exe");
  compression << "outil\t" << fs::file_size(outil) << '\t' << dateModification(outil) << '\n'
              << "niveau\t" << options.niveau << '\n';
  return compression.str();
}

// Everything besides the files themselves that the outputs depend on.
std::string decrireEntete(const Options& options) {
  std::ostringstream entete;
  entete << decrireCompression(options) << "cpp\t" << fs::absolute(options.cpp).string() << '\n'
         << "donnees\t" << fs::absolute(options.donnees).string() << '\n';
  for (const Source& source : options.sources) {
    entete << "source\t" << source.prefixe << '\t' << fs::absolute(source.dossier).string() << '\t'
           << (fs::is_directory(source.dossier) ? "present" : "absent") << '\n';
  }
  return entete.str();
}

fs::path cheminManifeste(const Options& options) {
  fs::path chemin = options.donnees;
  chemin += ".manifeste";
  return chemin;
}

// Header lines, an empty line, then one tab-separated line per file.
std::string ecrireManifeste(const std::string& entete, const std::vector<Fichier>& fichiers) {
  std::ostringstream manifeste;
  manifeste << entete << '\n';
  std::size_t decalage = 0;
  for (const Fichier& fichier : fichiers) {
    manifeste << fichier.chemin << '\t' << fichier.source.string() << '\t' << fichier.taille << '\t'
              << fichier.date << '\t' << decalage << '\t' << fichier.trame.size() << '\n';
    decalage += fichier.trame.size();
  }
  return manifeste.str();
}

Manifeste lireManifeste(const fs::path& chemin) {
  Manifeste manifeste;
  const std::optional<std::string> texte = lireOctets(chemin);
  if (!texte) return manifeste;
  const std::size_t finEntete = texte->find("\n\n");
  if (finEntete == std::string::npos) return manifeste;
  manifeste.entete = texte->substr(0, finEntete + 1);
  std::istringstream lignes(texte->substr(finEntete + 2));
  std::string ligne;
  while (std::getline(lignes, ligne)) {
    std::istringstream champs(ligne);
    std::string chemin;
    EntreeManifeste entree;
    std::getline(champs, chemin, '\t');
    std::getline(champs, entree.source, '\t');
    champs >> entree.taille >> entree.date >> entree.decalage >> entree.tailleTrame;
    if (!champs) return {};
    manifeste.fichiers[chemin] = entree;
  }
  return manifeste;
}

bool inchange(const Manifeste& ancien, const std::string& entete,
              const std::map<std::string, Fichier>& fichiers) {
  if (ancien.entete != entete || ancien.fichiers.size() != fichiers.size()) return false;
  return std::all_of(fichiers.begin(), fichiers.end(), [&](const auto& paire) {
    const auto trouve = ancien.fichiers.find(paire.first);
    return trouve != ancien.fichiers.end() && trouve->second.source == paire.second.source.string() &&
           trouve->second.taille == paire.second.taille && trouve->second.date == paire.second.date;
  });
}

std::size_t tailleTotale(const Manifeste& manifeste) {
  std::size_t total = 0;
  for (const auto& [chemin, entree] : manifeste.fichiers) total += entree.tailleTrame;
  return total;
}

// Takes the frame of an unchanged file back from the previous packed data.
void reprendreTrames(std::vector<Fichier>& fichiers, const Manifeste& ancien,
                     const std::string& anciennesTrames) {
  for (Fichier& fichier : fichiers) {
    const auto trouve = ancien.fichiers.find(fichier.chemin);
    if (trouve == ancien.fichiers.end()) continue;
    const EntreeManifeste& entree = trouve->second;
    if (entree.source != fichier.source.string() || entree.taille != fichier.taille ||
        entree.date != fichier.date || entree.decalage + entree.tailleTrame > anciennesTrames.size()) {
      continue;
    }
    std::string trame = anciennesTrames.substr(entree.decalage, entree.tailleTrame);
    if (ZSTD_getFrameContentSize(trame.data(), trame.size()) == fichier.taille)
      fichier.trame = std::move(trame);
  }
}

std::string compresser(ZSTD_CCtx* contexte, const Fichier& fichier) {
  const std::optional<std::string> contenu = lireOctets(fichier.source);
  if (!contenu) echouer("impossible de lire « " + fichier.source.string() + " ».");
  std::string trame(ZSTD_compressBound(contenu->size()), '\0');
  const std::size_t taille =
      ZSTD_compress2(contexte, trame.data(), trame.size(), contenu->data(), contenu->size());
  if (ZSTD_isError(taille))
    echouer("compression de « " + fichier.chemin + " » : " + ZSTD_getErrorName(taille));
  trame.resize(taille);
  return trame;
}

// Compresses every file still without a frame, on all cores: level 19 is slow, and a bundle holds many
// files.
std::size_t compresserManquantes(std::vector<Fichier>& fichiers, int niveau) {
  std::vector<Fichier*> aFaire;
  for (Fichier& fichier : fichiers) {
    if (fichier.trame.empty()) aFaire.push_back(&fichier);
  }
  std::atomic<std::size_t> suivant = 0;
  auto travailler = [&] {
    ZSTD_CCtx* contexte = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(contexte, ZSTD_c_compressionLevel, niveau);
    ZSTD_CCtx_setParameter(contexte, ZSTD_c_checksumFlag, 1);
    for (std::size_t i = suivant++; i < aFaire.size(); i = suivant++)
      aFaire[i]->trame = compresser(contexte, *aFaire[i]);
    ZSTD_freeCCtx(contexte);
  };
  const std::size_t nombreFils =
      std::min<std::size_t>(aFaire.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> fils;
  for (std::size_t i = 0; i < nombreFils; ++i) fils.emplace_back(travailler);
  for (std::thread& f : fils) f.join();
  return aFaire.size();
}

// A C++ string literal for any bytes: octal escapes never swallow the character that follows.
std::string litteral(std::string_view texte) {
  std::string sortie = "\"";
  for (const char c : texte) {
    const auto octet = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || c == '?') {
      sortie += '\\';
      sortie += c;
    } else if (c == '\n' || c == '\t') {
      sortie += c == '\n' ? "\\n" : "\\t";
    } else if (octet < 0x20 || octet >= 0x7f) {
      const char chiffres[] = {'\\', static_cast<char>('0' + (octet >> 6)),
                               static_cast<char>('0' + ((octet >> 3) & 7)),
                               static_cast<char>('0' + (octet & 7))};
      sortie.append(chiffres, sizeof chiffres);
    } else {
      sortie += c;
    }
  }
  return sortie + "\"";
}

// A quoted file name for the assembler, itself inside a C++ literal.
std::string nomPourAssembleur(const fs::path& chemin) {
  std::string nom;
  for (const char c : fs::absolute(chemin).string()) {
    if (c == '"' || c == '\\') nom += '\\';
    nom += c;
  }
  return litteral("\t.incbin \"" + nom + "\"\n");
}

// The frames stay data: the assembler includes the packed file as it is into a read-only section, under
// a symbol that the C++ side sees as an array of known size.
std::string declarerTrames(const fs::path& donnees, std::size_t total) {
  std::ostringstream cpp;
  cpp << "asm(\"\\t.section .rodata.grivon_trames,\\\"a\\\",%progbits\\n\"\n"
      << "    \"\\t.globl grivonTramesRessources\\n\"\n"
      << "    \"\\t.hidden grivonTramesRessources\\n\"\n"
      << "    \"\\t.type grivonTramesRessources, %object\\n\"\n"
      << "    \"\\t.balign 16\\n\"\n"
      << "    \"grivonTramesRessources:\\n\"\n"
      << "    " << nomPourAssembleur(donnees) << "\n"
      << "    \"\\t.size grivonTramesRessources, .-grivonTramesRessources\\n\"\n"
      << "    \"\\t.previous\\n\");\n\n"
      << "extern \"C\" const std::byte grivonTramesRessources[" << total << "];\n\n";
  return cpp.str();
}

// One entry per file, in the order of the frames: path, frame within the packed data, original size.
std::string ecrireIndex(const std::vector<Fichier>& fichiers) {
  std::ostringstream cpp;
  cpp << "namespace grivon::coquille {\n\nnamespace {\n\nconstexpr Ressource table[] = {\n";
  std::size_t decalage = 0;
  for (const Fichier& fichier : fichiers) {
    cpp << "    {" << litteral(fichier.chemin) << ", {grivonTramesRessources + " << decalage << ", "
        << fichier.trame.size() << "}, " << fichier.taille << "},\n";
    decalage += fichier.trame.size();
  }
  cpp << "};\n\n}  // namespace\n\nstd::span<const Ressource> ressources() { return table; }\n\n"
      << "}  // namespace grivon::coquille\n";
  return cpp.str();
}

std::string ecrireTable(const std::vector<Fichier>& fichiers, const fs::path& donnees) {
  std::string cpp = "// Generated by " + std::string(nomOutil) + " at each build: do not edit.\n" +
                    "#include <cstddef>\n#include <span>\n\n#include \"coquille/TableRessources.hpp\"\n\n";
  if (fichiers.empty()) {
    return cpp +
           "std::span<const grivon::coquille::Ressource> grivon::coquille::ressources() { return {}; }\n";
  }
  std::size_t total = 0;
  for (const Fichier& fichier : fichiers) total += fichier.trame.size();
  return cpp + declarerTrames(donnees, total) + ecrireIndex(fichiers);
}

std::string assemblerTrames(const std::vector<Fichier>& fichiers) {
  std::string trames;
  for (const Fichier& fichier : fichiers) trames += fichier.trame;
  return trames;
}

void signalerAbsentes(const std::vector<Source>& sources) {
  for (const Source& source : sources) {
    if (!fs::is_directory(source.dossier)) {
      std::cout << nomOutil << " : le dossier « " << source.dossier.string()
                << " » n’existe pas : la table n’aura pas de fichiers sous " << source.prefixe << ".\n";
    }
  }
}

void resumer(const std::vector<Fichier>& fichiers, std::size_t recompresses) {
  std::uintmax_t original = 0;
  std::size_t compresse = 0;
  for (const Fichier& fichier : fichiers) {
    original += fichier.taille;
    compresse += fichier.trame.size();
  }
  std::cout << nomOutil << " : " << fichiers.size() << " fichiers, " << (original + 1023) / 1024 << " Kio → "
            << (compresse + 1023) / 1024 << " Kio (recompressés : " << recompresses << ").\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = lireOptions(argc, argv);
  if (!options) {
    std::cerr
        << "Utilisation : " << nomOutil
        << " --cpp TABLE.cpp --donnees TRAMES.bin [--niveau 1-19] PREFIXE/ DOSSIER [PREFIXE/ DOSSIER …]\n";
    return 2;
  }
  try {
    const std::map<std::string, Fichier> inventaire = inventorier(options->sources);
    const std::string entete = decrireEntete(*options);
    const Manifeste ancien = lireManifeste(cheminManifeste(*options));
    const bool sortiesPresentes = fs::exists(options->cpp) && fs::exists(options->donnees) &&
                                  fs::file_size(options->donnees) == tailleTotale(ancien);
    if (sortiesPresentes && inchange(ancien, entete, inventaire)) return 0;

    std::vector<Fichier> fichiers;
    for (const auto& [chemin, fichier] : inventaire) fichiers.push_back(fichier);
    if (sortiesPresentes && ancien.entete.starts_with(decrireCompression(*options))) {
      reprendreTrames(fichiers, ancien, lireOctets(options->donnees).value_or(""));
    }
    const std::size_t recompresses = compresserManquantes(fichiers, options->niveau);

    signalerAbsentes(options->sources);
    ecrireSiDifferent(options->donnees, assemblerTrames(fichiers));
    ecrireSiDifferent(options->cpp, ecrireTable(fichiers, options->donnees));
    // Last: a run interrupted before this point leaves the old manifest, and the next run starts again.
    ecrireSiDifferent(cheminManifeste(*options), ecrireManifeste(entete, fichiers));
    resumer(fichiers, recompresses);
  } catch (const fs::filesystem_error& erreur) {
    echouer(erreur.what());
  }
  return 0;
}

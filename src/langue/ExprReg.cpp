#include "langue/ExprReg.hpp"

#include <iterator>
#include <stdexcept>
#include <string>

namespace grivon {

namespace {

// The catalogue, one row per pattern, grouped by family. The sources are ECMAScript regular
// expressions without the unicode flag and must stay exactly as written: the sentence testers rely on
// their groups being absent or empty, on ASCII-only \b and \w, on Unicode \s, and on ECMAScript's
// rule that an iteration matching the empty text does not count. Above each row: what its groups hold.
// clang-format off
// The source shared by three dialogue patterns.
constexpr std::string_view PARLER_SUJET_AVEC_INTERLOCUTEUR =
    R"(^(parler|discuter) (du |de (?:la |l(?:’|'))?|des |d(?:’|')(?:un |une )?)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))? (avec) (le |la |l(?:’|')|les )?(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?$)";

constexpr LigneExprReg LIGNES[] = {
    // ---- Placeholder characters: each global pattern finds every occurrence of its character
    // every opening quote placeholder
    {"xCaractereDebutCommentaire", ExprReg::caractereDebutTexte, "g"},
    // every closing quote placeholder
    {"xCaractereFinCommentaire", ExprReg::caractereFinTexte, "g"},
    // every line-break placeholder
    {"xCaractereRetourLigne", ExprReg::caractereRetourLigne, "g"},
    // every comma placeholder
    {"xCaractereVirgule", ExprReg::caractereVirgule, "g"},
    // every semicolon placeholder
    {"xCaracterePointVirgule", ExprReg::caracterePointVirgule, "g"},

    // ---- Numbers
    // 1 whole number without leading zero, maybe negative, or "0"
    {"xNombreEntier", R"(^((?:-?(?:[1-9][0-9]*))|0)$)", ""},
    // 1 "0" or the decimal number, 2 the decimal form, 3 its whole part ("|" is a separator too)
    {"xNombreDecimal", R"(^(0|(([1-9][0-9]*|0)[\.|,][0-9]+))$)", ""},

    // ---- Nouns and verbs
    // 1 one infinitive, maybe after "se "/"s’"
    {"xVerbeInfinitif", R"(^((?:se |s’|s')?(?!l'|l’)\S+(?:ir|er|re))$)", "i"},
    // 1 definite article, 2 noun (not a digit, "un", "une", "des" in front), 3 epithet
    {"xGroupeNominal", R"(^(le |la |l(?:’|')|les )?(?!\d|un|une|des)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?$)", "i"},

    // ---- Shared patterns of noun groups (GroupeNominal): articles, possessives and pronouns as prefixes, and the
    // noun group of an instruction or condition complement
    // 1 an article or partitive, with its space
    {"xDeterminantsArticles", R"((le |la |les |l'|l’|un |une |des |du |de la |de l(?:’|')))", "i"},
    // 1 a possessive, with its space
    {"xDeterminantsAdjectifsPossessifs", R"((son |sa |ses |leur |leurs ))", "i"},
    // 1 a subject pronoun, with its space
    {"xPronomsPersonnels", R"((il |elle |ils |elles ))", "i"},
    // 1 "ce " or "c’"
    {"xPronomsDemonstratif", R"((ce |c’|c'))", "i"},
    // 1 any of the four above
    {"xDeterminantsEtPronoms", R"((le |la |les |l'|l’|un |une |des |du |de la |de l(?:’|')|son |sa |ses |leur |leurs |il |elle |ils |elles |ce |c’|c'))", "i"},
    // 1 preposition, 2 determinant or digits, 3 noun, 4 epithet (note the doubled "$")
    {"xPrepositionDeterminantArticleNomEpithete", R"(^(?:(dans|sur|sous|vers) )?(le |la |l(?:’|')|les |un |une |des |du |de la |de l(?:’|')|\d+)?(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|ne |n’|n'|d’|d'|et |un |de )(\S+))?$$)", "i"},

    // ---- Declarations of elements, their properties, capacities and synonyms
    // 1 article, 2 noun, 3 epithet, 4 gender note, 5 class, 6 attribute, 7 position words, 8 complement; or 9 "ici"/"dessus"/"dedans"/"dessous"
    {"xPositionElementGeneriqueDefini", R"(^(?!un |une |ce |c’|c'|elle |il |elles |ils |sa |son |ses |si |avant |après |dire |changer |exécuter |terminer |refuser )(le |(?:de )?(?:la |l’|l')|les |du )?(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+))?(?:(?: )(\(.+\))?)? (?:est|sont|se trouve(?:nt)?) (?:|(?:un|une|des) (\S+?)(?:(?: )(?!hors|au-dessus |au-dessous )(\S+?))? )?(?:(?:((?:(?:(?:à l(?:’|')(?:intérieur|interieur|extérieur|exterieur|est|ouest))|hors|en (?:haut|bas|dessous)|au(?: |\-)(?:dessus|dessous|nord|sud)) (?:du |de (?:la |l’|l')?|des ))|(?:(?:dans|sur|sous) (?:la |le |l(?:’|')|les |un |une )?|de (?:la |l(?:’|'))|du ))(.+))|(ici|dessus|dedans|dessous))$)", "i"},
    // "il y a": 1 article or number, 2 noun, 3 epithet, 4 gender note; "un … est": 5 article, 6 noun, 7 epithet, 8 gender note; then 9 position words, 10 complement (no "$")
    {"xPositionElementGeneriqueIndefini", R"(^(?:(?:il y a (un |une |des |du |de la |de l(?:’|')|[1-9]\d* )(\S+|(?:\S+ (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+?))?(?:(?: )(\(.+\))?)?)|(?:(un |une |des |du |de l(?:’|'))(\S+|(?:\S+ (?:à|en|de(?: la)?|du|des) \S+))(?:(?: )(?!hors|au-dessus |au-dessous )(\S+))?(?:(?: )(\(.+\))?)? (?:est|sont))) ((?:(?:à l(?:’|')(?:intérieur|interieur|extérieur|exterieur|est|ouest)|hors|en (?:haut|bas|dessous)|au(?: |\-)(?:dessus|dessous|nord|sud)) (?:du |de (?:la |l’|l')?|des ))|(?:(?:dans|sur|sous) (?:la |le |l(?:’|')?|les |un |une )?))(.+))", "i"},
    // 1 article, 2 noun, 3 epithet, 4 gender note, 5 class, 6 attribute list
    {"xDefinitionElementAvecType", R"(^(?!un |une |ce |c’|c'|elle |il |elles |ils |sa |son |ses |si |avant |après |dire |changer |exécuter |terminer |refuser )(le |(?:de )?(?:la |l’|l')|les |du )?(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+))?(?:(?: )(\(.+\))?)? (?:est|sont) (?:un|une|des) (\S+)(?:(?: )(?!(?:au|à|dans|ici)\b)(.+))?$)", "i"},
    // 1 article, 2 noun (greedy), 3 epithet, 4 gender note, 5 attribute list
    {"xElementSimpleAttribut", R"(^(?!un |une |ce |c’|c'|elle |il |elles |ils |sa |son |ses )(le |la |l(?:’|')|les )?(\S+|(?:\S+ (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+))?(?:(?: )(\(.+\))?)? (?:est|sont) ((?!une |un |des |au |à |dans )(?:.+[^,])(?:$| et (?:.+[^,]$)|(?:, .+[^,])+ et (?:.+[^,]$))))", "i"},
    // 1 directional position words, or 2 "dans"/"sur"/"sous" (article required), 3 complement; or 4 "ici"/"dessus"/"dedans"/"dessous"
    {"xPronomPersonnelPosition", R"(^(?:(?:(?:il|elle|celui-ci|celle-ci) est)|(?:(?:ils|elles|celles-ci|ceux-ci) sont)) (?:(?:(?:(?:(à l(?:’|')intérieur|à l(?:’|')extérieur|hors|au sud|au nord|à l(?:’|')est|à l(?:’|')ouest|en haut|en bas|au-dessus|au-dessous) (?:du |de (?:la |l’|l')?|des ))|(?:(dans|sur|sous) (?:la |le |les |l(?:’|')|un |une )|de (?:la |l(?:’|'))|du ))(.+))|(ici|dessus|dedans|dessous))$)", "i"},
    // 1 "c’est un(e)" or "ce sont des", 2 class, 3 attribute list with its leading space (no "$")
    {"xPronomDemonstratifTypeAttributs", R"(^((?:c(?:’|')est (?:un|une))|(?:ce sont des)) (\S+)( .+)?)", "i"},
    // 1 attribute list with its leading space (no "$")
    {"xPronomPersonnelAttribut", R"(^(?:(?:(?:il|elle|celui-ci|celle-ci) est)|(?:(?:ils|elles|celles-ci|ceux-ci) sont))((?!une |un |des ) (?:.+[^,])(?:$| et (?:.+[^,])|(?:, .+[^,])+ et (?:.+[^,]))))", "i"},
    // 1 property after "son"/"sa"/"leur", or 2 property and 3 element after an article; 4 "à propos"/"au sujet"/"concernant", 5 subjects; 6 verb, 7 value or body
    {"xProprieteReaction", R"(^(?:(?:(?:son|sa|leur) (\S+?))|(?:(?:la |le |les |l(?:’|'))(\S+?) (?:du |de (?:la |l’|l')|des )(.+?))) (?:(à propos|au sujet|concernant) (?:des |du |de la |de l(?:’|')|la |le |les |l’|l'|un |une |)((?:.+?)(?:(?:,|ou) (?:des |du |de la |de l(?:’|')|la |le |les |l’|l'|un |une |).+?)*) )?(est|sont|vaut|valent)(?:(?: )?\:(?: )?)?(?: (.+))?$)", "i"},
    // 1 verb ("se" and a word, or a word), 2 the rest with its leading space, or empty (never absent)
    {"xCapacite", R"(^(?:(?:(?:il|elle) permet)|(?:(?:ils|elles) permettent)) (?:de |d(?:’|'))(se \S+|\S+)( .+|))", "i"},
    // 1 list of synonyms, 2 what they stand for
    {"xSynonymes", R"(^interpréter ((?:.+?)(?:(?:, (?:.+?))*(?: et (?:.+?)))?) comme (.+)$)", "i"},

    // ---- Types
    // 1 "un"/"une", 2 new type, 3 parent type, 4 attribute list
    {"xNouveauType", R"(^(un(?:e)?) (\S+) est (?:un(?:e)?) (\S+)(?: ((?:.+?)(?:(?:, (?:.+?))*(?: et (?:.+?)))?))?$)", "i"},
    // 1 "un"/"une", 2 type, 3 attribute list (not "un "/"une ")
    {"xPrecisionType", R"(^(un(?:e)?) (\S+) est (?!un |une )(?:((?:.+?)(?:(?:, (?:.+?))*(?: et (?:.+?)))?))$)", "i"},
    // 1 the digits after "initialisé(e)(s) à", found anywhere at the end
    {"xInitialiseA", R"((?: )?initialisé(?:e)?(?:s)? à (\d+)$)", "i"},

    // ---- Actions
    // 1 infinitive, 2 preposition, 3 "ceci", 4 preposition, 5 "cela"; first target: 6 article, 7 class, 8 state, 9 preferred state; second target: 10 article, 11 class, 12 state, 13 preferred state
    {"xAction", R"(^((?:se |s’|s')?\S+(?:ir|er|re))(?:(?: (\S+))? (ceci)(?:(?: (\S+))? (cela))?)? est une action(?: qui concerne (un |une |deux |1 |2 |la |le |l’|l')?(\S+)(?: (\S+))?(?: prioritairement (\S+))?(?: et (un |une |1 |la |le |l’|l')(\S+)(?: (\S+))?(?: prioritairement (\S+))?)?)?$)", "i"},
    // 1 "refuser"/"exécuter"/"terminer", 2 infinitive, 3 "ceci", 4 "cela", 5 body after the colon
    {"xDescriptionAction", R"(^(refuser|exécuter|terminer) ((?:se |s’|s')?\S+(?:ir|er|re))(?:(?: \S+)? (ceci)(?:(?: \S+)? (cela))?)?\s?:(.+)$)", "i"},
    // 1 infinitive, 2 preposition, 3 article, 4 noun, 5 epithet, 6 body after the colon
    {"xActionSimplifiee", R"(^Le joueur peut ((?:se |s’|s')?\S+(?:ir|er|re))(?:(?: (?!(?:un|une|le|la|les|l)\b)(\S+?))? (le |la |les |l(?:’|')|des |de l(?:’|')|de la |du |un |une )?(\S+|(?:\S+ (?:à |en |de(?: la)? |du |des |d'|d’)\S+))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+))?)?(?: *):(?: *)(.+)?$)", "i"},
    // 1 infinitive, 2 a word, 3 "ceci"/"cela"/"ici", 4 preposition, 5 "ceci"/"cela"/"ici"
    {"xActionExecuterAction", R"(^(?:l(?:'|’)action) (\S+(?:er|re|ir))(?: (?!ceci|cela|ici)(\S+))?(?: (ceci|cela|ici)(?: (?!ceci|cela|ici)(\S+) (ceci|cela|ici))?)?$)", "i"},
    // 1 the command between its quotes
    {"xActionExecuterCommande", R"(^(?:la commande) \"(.+)\"$)", "i"},
    // 1 "si", 2 condition up to the last comma, 3 consequence
    {"rRefuser", R"(^(si) (.+)(?:,)(.+))", "i"},

    // ---- Rules and their events
    // 1 "avant"/"après"/"apres"/"remplacer", 2 events up to the first colon, 3 body
    {"rAvantApresRemplacer", R"(^(avant|après|apres|remplacer) ((?:.+?)(?:(?:, (?:.+?))*(?: ou (?:.+?)))?)(?: )?:(.+)$)", "i"},
    // 1 first element, 2 second element after " et "
    {"rActionImpliquant", R"(^(?:une )?action impliquant (.+?)(?: et (.+?))?$)", "i"},
    // 1 destination, absent if none (the name keeps its spelling)
    {"rDeplacementVers", R"(^(?:un )?déplacement vers (.+?)?$)", "i"},
    // no group
    {"rActionQuelconque", R"(^(?:une )?action quelconque$)", "i"},

    // ---- Help, sections, parameters
    // 1 infinitive up to the last " est" (no "$": the help text is the next part)
    {"xAide", R"(^L(?:'|’)aide pour (?:la commande|l(?:'|’)action) ((?:se |s'|s’)?.+) est(?: *))", "i"},
    // 1 "partie"/"chapitre"/"scène", 2 one optional trailing space
    {"xSection", R"(^(?:\s*)(partie|chapitre|scène)( ?)$)", "i"},
    // 1 "activer"/"désactiver", 2 parameter
    {"xActiverDesactiver", R"(^(activer|désactiver) (.+)$)", "i"},

    // ---- Commands, also read as the events of rules
    // 1 "position"/"sorties"/"inventaire"/"aide", 2 one more word
    {"xCommandeSpeciale", R"(^(position|sorties|inventaire|aide)(?: (\S+))?$)", "i"},
    // 1 "parler"/"discuter", 2 "de" form, 3 subject, 4 its epithet, 5 "avec", 6 article, 7 person, 8 its epithet
    {"xCommandeParlerSujetAvecInterlocuteur", PARLER_SUJET_AVEC_INTERLOCUTEUR, "i"},
    // 1 "parler"/"discuter", 2 "avec"/"à"/"au(x)" with article, 3 person, 4 its epithet, 5 "à propos"/"concernant"/"sur", 6 article, 7 subject, 8 its epithet
    {"xCommandeParlerAvecInterlocuteurConcernantSujet", R"(^(parler|discuter) (avec (?:la |le |les |l’|l')?|à (?:la |l’|l')?|au(?:x)? )(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!d’|d'|et |un |de |des |à |au |aux )(\S+))? (?:(à propos(?:| d’| d')?|concernant|sur) (les |un |une |du |des |(?:de )?(?:la |le |l’|l')?)?)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?$)", "i"},
    // 1 "interroger"/"questionner", 2 article, 3 person, 4 its epithet, 5 "à propos"/"concernant"/"sur", 6 article, 7 subject, 8 its epithet
    {"xCommandeQuestionnerInterlocuteurConcernantSujet", R"(^(interroger|questionner) (le |la |l(?:’|')|les )?(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))? (?:(à propos(?:| d’| d')?|concernant|sur) (les |un |une |du |des |(?:de )?(?:la |le |l’|l')?)?)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?$)", "i"},
    // 1 verb, 2 article or quantity, 3 thing (may be empty), 4 its epithet, 5 "au"/"aux"/"à" with article, 6 that article, 7 person, 8 its epithet
    {"xCommandeDemanderSujetAInterlocuteur", R"(^(montrer|demander|donner|parler) (les |(?:d(?:’|'))?(?:un |une |1 )|du |des |(?:de )?(?:|0 |[1-9]\d* |la |le |l’|l')?)?((?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?)|\S+?|)(?:(?: )(?!à |au |aux )(\S+))? (au(?:x)? |à (la |l’|l')?)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?$)", "i"},
    // 1 "demander"/"donner", 2 "à" and infinitive, 3 one more word, 4 "au"/"aux"/"à" with article, 5 that article, 6 person, 7 its epithet
    {"xCommandeDemanderAVerbeAInterlocuteur", R"(^(demander|donner) (à \S+(?:ir|er|re))(?:(?: )(?!à |au |aux )(\S+))? (au(?:x)? |à (la |l’|l')?)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?$)", "i"},
    // same source and groups as xCommandeParlerSujetAvecInterlocuteur
    {"xCommandeParlerAvecInterlocuteurDeSujet", PARLER_SUJET_AVEC_INTERLOCUTEUR, "i"},
    // same source and groups as xCommandeParlerSujetAvecInterlocuteur
    {"xCommandeDemanderAInterlocuteurSujet", PARLER_SUJET_AVEC_INTERLOCUTEUR, "i"},
    // 1 infinitive; first complement: 2 preposition, 3 determinant, 4 noun, 5 epithet; 6 the whole second complement with its space: 7 preposition, 8 determinant, 9 noun, 10 epithet
    {"xCommandeInfinitif", R"(^(\S+(?:ir|er|re))(?:(?: (avec|et|sur|sous|à|au|aux|vers|dans|hors|pour|en|de))? (le |la |les |l'|l’|du |de (?:la |l'|l’)|des |un |une |0 |[1-9]\d* |au |à (?:la |l'|l’)|à |mon |ma |mes |se |me )?(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?)|(?:objets (?:dans|sous|sur) \S+))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+?))?( (avec|et|sur|sous|à|au|aux|vers|dans|hors|pour|en|de) (le |la |les |l'|l’|des |du |de la |de l(?:’|')|un |une |au |à l'|à l’|à la |à |mon |ma |mes |se |me )?(\S+?|(?:\S+? (?:à |en |de(?: la)? |du |des |d'|d’)\S+?))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+?))?)?)?$)", "i"},

    // ---- Instructions
    // 1 infinitive, 2 the rest (absent after a bare "verb ")
    {"xInstruction", R"(^(\S+(?:ir|er|re)) (.+)?$)", "i"},
    // 1 what changes (lazy), 2 verb, 3 value or amount (not "pas"/"plus")
    {"xChangerPropriete", R"(^(.+?) (est(?= ")|sont(?= ")|vaut|valent|(?:(?:augmente(?:nt)?|diminue(?:nt)?) (?:de(?: (?:la|l’|l'))?|du|des|d’|d'))) (?!pas|plus)(.+)$)", "i"},
    // 1 determinant, 2 noun, 3 epithet, 4 conjugated verb, 5 "pas"/"plus", 6 the rest
    {"xSuiteInstructionPhraseAvecVerbeConjugue", R"(^(le |la |les |l'|l’|du |de (?:la|l’|l')|des |un |une |quantitéCeci |quantitéCela )?(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))? (?:ne |n(?:'|’))?(?!vers)((?:se (?:trouve(?:nt)?))|(?:est|sont|vaut|valent|augmente(?:nt)?|diminue(?:nt)?|porte(?:nt)?|contien(?:nen)?t|possède(?:nt)?))(?: (pas|plus))?(?: (.+))?$)", "i"},
    // 1 determinant, 2 noun, 3 a word; 4 preposition, 5 article, 6 noun, 7 a word
    {"xComplementInstruction1ou2elements", R"(^(le |la |les |l'|l’|du |de (?:la|l’|l')|des |un |une |quantitéCeci |quantitéCela )?(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?)|(?:objets (?:dans|sous|sur) \S+))(?:(?: )(\S+))?(?: (avec|et|sur|sous|à|au|aux|vers|dans|hors|pour|en|de) (le |la |l(?:’|')|les )?(\S+|(?:\S+ (?:à |en |de(?: la)? |du |des |d'|d’)\S+))(?:(?: )(\S+))?)?$)", "i"},
    // 1 property, 2 "de" form, 3 element noun, 4 epithet ("le" or a space before "nombre")
    {"xNombreDeProprieteElement", R"(^(?:le)? nombre (?:de |d’|d')(\S+) (des |du |de la |de l(?:’|')|de |d'|d’)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+?))?$)", "i"},
    // 1 article, 2 property, 3 "de" form, 4 element noun, 5 epithet
    {"xProprieteElement", R"(^(le (?!nombre)|la |les |l'|l’)?(?!le | la |les |l'|l’)(\S+?) (des |du |de la |de l(?:’|')|de |d'|d’)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+?))?$)", "i"},
    // 1 class, 2 state, 3 second state; 4 "dans"/"sur"/"sous" with article, 5 element noun, 6 epithet
    {"xNombreDeClasseEtatPosition", R"(^(?:le)? nombre (?:de |d’|d')(\S+)(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?(?:(?: (?:et )?)(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+))?(?: ((?:dans |sur |sous )(?:la |le |les |l’|l')?)(\S+?|(?:\S+? (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+?))(?:(?: )(?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)(\S+?))?)?$)", "i"},
    // 1 condition (lazy), 2 separator ":"/"alors"/",", 3 consequences
    {"xSeparerSiConditionConsequences", R"(^si (.+?)(?: )?(:|alors|,)(?: )?(.+)$)", "i"},
    // 1 "sinonsi"/"sinon", 2 consequences (required)
    {"xSeparerSinonConsequences", R"(^(sinonsi|sinon)(?: )?(?::|,)?(?: )?(.+)$)", "i"},

    // ---- Conditions, in the order the condition parser tries them
    // 1 subject, 2 determinant, 3 noun, 4 epithet, 5 verb, 6 "ni"/"soit", 7 the rest
    {"xDebutConditionNiSoit", R"(^(?:si )?((?:(le |la |les |l'|l’|du |de (?:la|l’|l')|des |un |une )?(\S+|(?:\S+ (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+))?)|ceci|cela|ici) (?:n(?:'|’)|ne )?(est|vaut|dépasse|atteint|possède|porte|contient)(?: (ni|soit) )(.+?)$)", "i"},
    // 1 "la ", 2 "sortie"/"porte", 3 "vers", 4 direction or "ceci"/"cela", 5 direction word, 6 "est", 7 "pas"/"plus", 8 state
    {"xConditionLaSortieVers", R"(^(?:si )?(la )(sortie|porte) (vers) (ceci|cela|(?:(?:le |l’|l')?(ouest|est|nord|sud|haut|bas|dedans|dehors|intérieur|extérieur))) (?:n’|n')?(est) (?:(pas|plus) )?(\S+)$)", "i"},
    // 1 "un"/"une"/"aucun(e)", 2 word, 3 second word, 4 "pour"/"vers", 5 subject, 6 determinant, 7 noun, 8 epithet
    {"xConditionExistePourVers", R"(^(?:si )?((?:auc)?un(?:e)?) (\S+)(?: (?!n’|n'|existe)(\S+))? (?:(?:n’|n')?existe )?(pour|vers) ((?:(le |la |les |l'|l’|du |de (?:la|l’|l')|des |un |une )?(\S+|(?:\S+ (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+))?)|ceci|cela|ici)$)", "i"},
    // 1 subject, 2 determinant, 3 noun, 4 epithet, 5 verb, 6 "pas"/"plus", 7 complement
    {"xCondition", R"(^(?:si )?((?:(le |la |les |l'|l’|du |de (?:la|l’|l')|des |un |une )?(\S+|(?:\S+ (?:à |en |au(?:x)? |de (?:la |l'|l’)?|du |des |d'|d’)\S+))(?:(?: )((?!\(|(?:ne|n’|n'|d’|d'|et|ou|soit|mais|un|de|du|dans|sur|avec|se|s’|s')\b)\S+))?)|ceci|cela|ici) (?:(?:n(?:'|’)|ne )?((?:se \S+)|est|sont|vaut|valent|dépasse(?:nt)?|attei(?:gne)?nt|possède(?:nt)?|porte(?:nt)?|contient|commence|réagit|déclenche)(?: (pas|plus))?)(?: (.+))?$)", "i"},
};
// clang-format on

std::vector<MotifExprReg> compilerLignes() {
  std::vector<MotifExprReg> motifs;
  motifs.reserve(std::size(LIGNES));
  for (const LigneExprReg& ligne : LIGNES)
    motifs.push_back(
        {ligne.nom, ligne.source, ligne.drapeaux, ExpressionReguliere(ligne.source, ligne.drapeaux)});
  return motifs;
}

}  // namespace

const ExprReg& ExprReg::catalogue() {
  // Built on first use, then only read.
  static const ExprReg catalogue;
  return catalogue;
}

std::span<const LigneExprReg> ExprReg::lignes() {
  return LIGNES;
}

ExprReg::ExprReg() : motifs_(compilerLignes()) {}

const MotifExprReg* ExprReg::trouver(std::string_view nom) const {
  for (const MotifExprReg& motif : motifs_)
    if (motif.nom == nom) return &motif;
  return nullptr;
}

const ExpressionReguliere& ExprReg::motif(std::string_view nom) const {
  const MotifExprReg* trouve = trouver(nom);
  if (trouve == nullptr)
    throw std::logic_error("ExprReg >>> motif absent du catalogue : " + std::string(nom));
  return trouve->expression;
}

}  // namespace grivon

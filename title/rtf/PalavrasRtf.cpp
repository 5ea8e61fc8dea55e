/*
 * Turns the name of a control word, written without its backslash, into the Palavra value that the
 * reader's code switches on. One map holds every known name: a main list gives most words their
 * own value, and loops then add groups of names that share one. Synonyms merge at this point, so
 * later code cannot tell them apart: \sect, \page and \row arrive as Par just as \par does, and
 * \highlight arrives as Cb. A difference between two such words needs a new value here first.
 */
#include "title/rtf/Leitor.h"

namespace tz::rtf::leitura {

// Callers share one map, so a pointer or iterator into it can be kept while the program runs.
// Names match exactly, case included: "mmathPr" is found and "mmathpr" is not. Look words up with
// find, which gives end() for an unknown name; the map is const, so operator[] cannot be used on
// it.
const std::unordered_map<std::string_view, Palavra>& Palavras() {
    // Filled on the first call, with other threads waiting until it is done, and only read
    // afterwards. The lambda lets loops fill a map that is const once built. The keys are views
    // that own no characters; this works because each one comes from a string literal, which lasts
    // as long as the program. A key taken from a temporary string would dangle.
    static const std::unordered_map<std::string_view, Palavra> tabela = [] {
        // The pairs may stand in any order, but the enumerators from Fnil to Fbidi may not:
        // ExecutaTabela uses their distance from Fnil as an index. The loops below use emplace,
        // which leaves an existing key alone. A word given both here and in a loop keeps the value
        // from here without any error, and a name repeated in a loop stays one entry.
        std::unordered_map<std::string_view, Palavra> t = {
            {"rtf", Palavra::Rtf},
            {"fonttbl", Palavra::TabelaFontes},
            {"colortbl", Palavra::TabelaCores},
            {"pict", Palavra::Figura},
            {"ansi", Palavra::Ansi},
            {"ansicpg", Palavra::Ansicpg},
            {"mac", Palavra::Mac},
            {"pc", Palavra::Pc},
            {"pca", Palavra::Pca},
            {"deff", Palavra::Deff},
            {"f", Palavra::F},
            {"fnil", Palavra::Fnil},
            {"froman", Palavra::Froman},
            {"fswiss", Palavra::Fswiss},
            {"fmodern", Palavra::Fmodern},
            {"fscript", Palavra::Fscript},
            {"fdecor", Palavra::Fdecor},
            {"ftech", Palavra::Ftech},
            {"fbidi", Palavra::Fbidi},
            {"fcharset", Palavra::Fcharset},
            {"red", Palavra::Red},
            {"green", Palavra::Green},
            {"blue", Palavra::Blue},
            {"fs", Palavra::Fs},
            {"cf", Palavra::Cf},
            {"cb", Palavra::Cb},
            {"highlight", Palavra::Cb},
            {"b", Palavra::B},
            {"i", Palavra::I},
            {"ul", Palavra::Ul},
            {"ulnone", Palavra::Ulnone},
            {"strike", Palavra::Strike},
            {"striked", Palavra::Strike},
            {"plain", Palavra::Plain},
            {"uc", Palavra::Uc},
            {"u", Palavra::U},
            {"pard", Palavra::Pard},
            {"par", Palavra::Par},
            {"sect", Palavra::Par},
            {"page", Palavra::Par},
            {"row", Palavra::Par},
            {"line", Palavra::Line},
            {"tab", Palavra::Tab},
            {"cell", Palavra::Cell},
            {"ql", Palavra::Ql},
            {"qc", Palavra::Qc},
            {"qr", Palavra::Qr},
            {"qj", Palavra::Qj},
            {"li", Palavra::Li},
            {"ri", Palavra::Ri},
            {"fi", Palavra::Fi},
            {"sb", Palavra::Sb},
            {"sa", Palavra::Sa},
            {"emdash", Palavra::Emdash},
            {"endash", Palavra::Endash},
            {"bullet", Palavra::Bullet},
            {"lquote", Palavra::Lquote},
            {"rquote", Palavra::Rquote},
            {"ldblquote", Palavra::Ldblquote},
            {"rdblquote", Palavra::Rdblquote},
            {"emspace", Palavra::Emspace},
            {"enspace", Palavra::Enspace},
            {"pngblip", Palavra::Pngblip},
            {"jpegblip", Palavra::Jpegblip},
            {"dibitmap", Palavra::Dibitmap},
            {"picw", Palavra::Picw},
            {"pich", Palavra::Pich},
            {"picwgoal", Palavra::Picwgoal},
            {"pichgoal", Palavra::Pichgoal},
            {"picscalex", Palavra::Picscalex},
            {"picscaley", Palavra::Picscaley},
            {"bin", Palavra::Bin},
        };
        // Underlines of every kind are underlines.
        for (std::string_view u :
             {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulth", "ulw", "ulwave", "ulhwave",
              "ululdbwave", "ulthd", "ulthdash", "ulldash", "ulthldash", "ulthdashd", "ulthdashdd"})
            t.emplace(u, Palavra::Ul);
        // Pictures we do not draw: metafiles, device bitmaps, other systems' pictures.
        for (std::string_view o : {"wmetafile", "emfblip", "macpict", "pmmetafile", "wbitmap"})
            t.emplace(o, Palavra::OutraFigura);
        // Destinations whose text is the document's: bullets and numbers as written, field
        // results, the pictures of newer writers, embedded objects' results.
        for (std::string_view l :
             {"pntext", "listtext", "fldrslt", "field", "shppict", "result", "object", "upr"})
            t.emplace(l, Palavra::Ler);
        // Destinations whose text is not shown: the older writers did not mark them with \*.
        for (std::string_view p : {"stylesheet",   "info",      "header",
                                   "headerl",      "headerr",   "headerf",
                                   "footer",       "footerl",   "footerr",
                                   "footerf",      "footnote",  "annotation",
                                   "atnid",        "atnauthor", "pn",
                                   "pnseclvl",     "objdata",   "fldinst",
                                   "xe",           "tc",        "txe",
                                   "rxe",          "comment",   "title",
                                   "subject",      "author",    "operator",
                                   "keywords",     "doccomm",   "creatim",
                                   "revtim",       "printim",   "buptim",
                                   "private",      "ftnsep",    "ftnsepc",
                                   "ftncn",        "aftnsep",   "aftnsepc",
                                   "aftncn",       "listtable", "listoverridetable",
                                   "rsidtbl",      "revtbl",    "filetbl",
                                   "generator",    "themedata", "colorschememapping",
                                   "latentstyles", "datastore", "xmlnstbl",
                                   "bkmkstart",    "bkmkend",   "pgdsctbl",
                                   "userprops",    "docvar",    "nonshppict",
                                   "shpinst",      "sp",        "sn",
                                   "sv",           "blipuid",   "picprop",
                                   "mmathPr",      "template",  "falt",
                                   "panose",       "fontemb",   "fontfile",
                                   "objclass",     "objname",   "background",
                                   "pnseclvl",     "pntxta",    "pntxtb"})
            t.emplace(p, Palavra::Pular);
        // The last point where words can be added; the map is handed over whole to tabela, not
        // copied entry by entry.
        return t;
    }();
    return tabela;
}

}  // namespace tz::rtf::leitura

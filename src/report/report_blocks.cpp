/*
 * Turns a fixed table of per-page notations into the lines a report writes for a page. Each
 * notation is split into lines at '/' and each line into parts with separators, giving Blocks.
 * blocks() parses the table once on first use and keeps the result; a malformed entry throws
 * std::invalid_argument. When a report is written, pageNumber takes the number from the page's
 * object name and blockOfPage finds that page's Block. blockLines then reads every part from the
 * live page: fixed texts as written, controls through ui::controlText, and panel 0 through the
 * page's hover text.
 */
#include "report/report_blocks.h"

#include "ui/controls.h"
#include "ui/form.h"

#include <QRegularExpression>
#include <QWidget>
#include <stdexcept>

namespace report {

namespace {

// Page, lead lines, result lines.
// clang-format off
const BlockNotation kBlocks[] = {
    // I-beams, additional series
    {1, "panel 0 / Label6 ·· ComboBox2 / Label8 ·· Edit3 ·· Label9",
        "Label10 ·· Edit4 ·· Label11"},
    // special steel I-beams
    {2, "panel 0 / Label1 ·· ComboBox1 / Label2 ·· Edit1 ·· Label3",
        "Label4 ·· Edit2 ·· Label5"},
    // beams of the five-series standard
    {3, "panel 0 / Label12 ·· ComboBox3 / Label13 ·· Edit5 ·· Label14",
        "Label15 ·· Edit6 ·· Label16"},
    // hot-rolled steel I-beams
    {4, "panel 0 / Label17 ·· ComboBox4 / Label18 ·· Edit7 ·· Label19",
        "Label20 ·· Edit8 ·· Label21"},
    // hot-rolled I-beams with parallel flange faces
    {5, "panel 0 / Label22 ·· ComboBox5 / Label23 ·· Edit9 ·· Label24",
        "Label25 ·· Edit10 ·· Label26"},
    // balls
    {6, "panel 0 / Label27 ·· ComboBox6 / Label28 ·· Edit11 ·· Label29",
        "Label30 ·· Edit12 ·· Label31"},
    // hexagon bar
    {7, "panel 0 / Label32 · Label51 ·· ComboBox7 / Label33 ·· Edit13 ·· Label34",
        "Label35 ·· Edit14 ·· Label36"},
    // strip
    {8, "panel 0 / Label37 ·· ComboBox8 / Label38 ·· ComboBox9 / Label39 ·· Edit15 ·· Label40",
        "Label41 ·· Edit16 ·· Label42"},
    // rhombic chequered sheet
    {9, "panel 0 / Label43 ·· ComboBox10 · Label44 / Label45 ·· Edit17 · Label46",
        "Label47 ·· Edit18 ·· Label48"},
    // reinforcing bar
    {11, "panel 0 / Label52 ·· ComboBox11 / Label55 ·· Edit20 · Label56",
        "Label53 ·· Edit19 ·· Label54"},
    // channels with sloped inner flange faces
    {13, "panel 0 / Label67 ·· ComboBox14 / Label68 ·· Edit25 · Label69",
        "Label70 ·· Edit26 ·· Label71"},
    // channels with parallel flange faces
    {15, "panel 0 / Label72 ·· ComboBox15 / Label73 ·· Edit27 · Label74",
        "Label75 ·· Edit28 ·· Label76"},
    // special channels for motor-vehicle building
    {16, "panel 0 / Label77 ·· ComboBox16 / Label78 ·· Edit29 · Label79",
        "Label80 ·· Edit30 ·· Label81"},
    // special channels for railway-car building
    {17, "panel 0 / Label82 ·· ComboBox17 / Label83 ·· Edit31 · Label84",
        "Label85 ·· Edit32 ·· Label86"},
    // equal angles
    {18, "panel 0 / Label88 ·· ComboBox19 / Label87 ·· ComboBox18 / Label89 ·· Edit33 · Label90",
        "Label91 ·· Edit34 ·· Label92"},
    // unequal angles
    {22, "panel 0 / Label111 ·· ComboBox26 / Label112 ·· ComboBox27 / Label113 ·· Edit41 · Label114",
        "Label115 ·· Edit42 · Label116"},
    // bent equal angles
    {23, "panel 0 / Label117 ·· ComboBox28 / Label118 ·· ComboBox29 / Label119 ·· Edit43 · Label120",
        "Label121 ·· Edit44 · Label122"},
    // round bar
    {24, "panel 0 / Label124 ·· ComboBox30 / Label129 ·· Edit45 · Label126",
        "Label127 ·· Edit46 · Label128"},
    // ordinary square bar
    {25, "panel 0 / Label134 ·· Label135 / (empty) / Label125 ·· ComboBox31 / Label130 ·· Edit47 · Label131 / (empty)",
        "Label132 ·· Edit48 · Label133"},
    // calibrated square bar
    {26, "panel 0 / Label151 ·· Label150 / (empty) / Label147 ·· ComboBox34 / Label149 ·· Edit53 · Label148 / (empty)",
        "Label145 ·· Edit52 · Label146"},
    // tin plate in sheets
    {27, "panel 0 · Label255 / Label136 ·· ComboBox32 / Label138 ·· ComboBox33 · Label137 / Label141 ·· Edit49 · Label143 / \"Расчет площади:\" / Label144 ·· Edit51 · Label142",
        "Label139 ·· Edit50 · Label140"},
    // building nails
    {28, "panel 0 / Label155 ·· ComboBox35 / Label157 ·· ComboBox36 / Label156 ·· Edit54 · Label152",
        "Label153 ·· Edit55 · Label154"},
    // lentil chequered sheet
    {29, "panel 0 / Label158 ·· ComboBox37 · Label159 / Label160 ·· Edit56 · Label161",
        "Label162 ·· Edit57 · Label163"},
    // square rod
    {30, "panel 0 / Label164 ·· ComboBox38 · Label165 / Label166 ·· Edit58 · Label167",
        "Label168 ·· Edit59 · Label169"},
    // round rod
    {31, "panel 0 / Label170 ·· ComboBox39 · Label171 / Label172 ·· Edit60 · Label173",
        "Label174 ·· Edit61 · Label175"},
    // railway rails
    {32, "panel 0 / Label176 ·· ComboBox40 / Label177 ·· Edit62 · Label178",
        "Label179 ·· Edit63 · Label180"},
    // crane rails
    {33, "panel 0 / Label181 ·· ComboBox41 / Label182 ·· Edit64 · Label183",
        "Label184 ·· Edit65 · Label185"},
    // water-gas pipes
    {34, "panel 0 / Label186 ·· ComboBox43 · Label187 / Label226 ·· Label228 · Label227 / Label188 ·· ComboBox42 / Label190 ·· Edit66 · Label191",
        "Label192 ·· Edit67 · Label193"},
    // seamless steel pipes
    {35, "panel 0 / Label194 ·· ComboBox44 · Label195 / Label196 ·· ComboBox45 · Label197 / Label232 ·· Label233 / Label234 / Label198 ·· Edit68 · Label199",
        "Label200 ·· Edit69 · Label201"},
    // spiral-seam electric-welded pipes
    {36, "panel 0 / Label202 ·· ComboBox46 · Label204 / Label203 ·· ComboBox47 · Label205 / Label206 ·· Edit70 · Label207",
        "Label208 ·· Edit71 · Label209"},
    // straight-seam electric-welded pipes
    {37, "panel 0 / Label216 ·· ComboBox48 · Label214 / Label217 ·· ComboBox49 · Label215 / Label213 ·· Edit73 · Label212",
        "Label210 ·· Edit72 · Label211"},
    // cast-iron pipes
    {38, "panel 0 / Label218 ·· ComboBox50 · Label219 / Label220 ·· ComboBox51 · Label221 / Label229 ·· Label231 · Label230 / Label222 ·· Edit74 · Label223",
        "Label224 ·· Edit75 · Label225"},
    // hot-rolled steel tape
    {39, "Label235 / Label236 / (empty) / panel 0 / Label237 ·· ComboBox52 / Label238 ·· ComboBox53 / Label242 ·· Edit77",
        "Label241 ·· Edit76"},
    // brass wire
    {40, "panel 0 / (empty) / Label49 · ComboBox54 / (empty) / Label239 · ComboBox57 · Label240 / Label246 · Edit78 · Label247",
        "Label251 ·· Edit79 · Label253"},
    // hot-rolled steel sheet
    {41, "panel 0 / Label347 ·· ComboBox76 · Label352 / Label348 ·· Edit117 · Label349",
        "Label350 ·· Edit118 ·· Label351"},
    // square steel pipes
    {42, "panel 0 / (empty) / Label248 + ComboBox55 / Label249 + ComboBox56 / Label250 ·· Edit83",
        "Label252 ·· Edit84"},
    // drawn brass square
    {43, "panel 0 / (empty) / Label256 · ComboBox58 / (empty) / Label257 · ComboBox59 · Label258 / Label259 · Edit85 · Label260",
        "Label261 ·· Edit86 · Label262"},
    // copper sheets and strips
    {44, "panel 0 / (empty) / \"Толщина полосы: \" + ComboBox60 · \"мм.\" / \"Расчет площади:\" / Label268 · Edit82 · Label269 / Label270 · Edit87 · Label271 / Label266 · Edit81 · Label267",
        "Label264 ·· Edit80 · Label265"},
    // copper round bar (in mode 1 its input line reads the input's caption, a mass)
    {45, "panel 0 / (empty) / \"Диаметр D: \" + ComboBox61 + \" мм\" / (empty) / RadioGroup44 = 0 ? \"Длина: \" + Edit89 + \" п.метр (ов)\" | Label275 + \": \" + Edit89",
        "Label273 ·· Edit88 · Label274"},
    // brass round bar
    {46, "panel 0 / (empty) / Label282 · ComboBox63 / (empty) / Label278 · ComboBox62 · Label279 / Label280 · Edit91 · Label281",
        "Label276 ·· Edit90 · Label277"},
    // constantan wire
    {47, "panel 0 / (empty) / Label283 · ComboBox64 · Label284 / (empty) / Label285 · Edit92 · Label286",
        "Label287 ·· Edit93 · Label288"},
    // alloy wire
    {48, "panel 0 / (empty) / Label289 · ComboBox65 / (empty) / Label290 · ComboBox66 · Label295 / Label291 · Edit95 · Label294",
        "Label292 ·· Edit94 · Label293"},
    // steel nuts, coarse thread
    {49, "panel 0 / (empty) / Label296 · ComboBox67 / (empty) / Label298 · Edit96 · Label299",
        "Label300 ·· Edit97 · Label301"},
    // brass nuts, coarse thread
    {50, "panel 0 / (empty) / Label306 · ComboBox69 / Label307 · Edit100 · Label308",
        "Label309 ·· Edit101 · Label310"},
    // tin-zinc bronze wire
    {52, "panel 0 / (empty) / Label311 · ComboBox70 · Label7 / Label312 · Edit102 · Label313",
        "Label314 ·· Edit103 · Label315 / Label316 ·· Edit104 · Label317"},
    // silicon-manganese bronze wire
    {53, "panel 0 / (empty) / Label318 · ComboBox71 · Label355 / Label319 · Edit105 · Label320",
        "Label321 ·· Edit106 · Label322 / Label323 ·· Edit107 · Label324"},
    // beryllium bronze wire
    {54, "panel 0 / (empty) / Label325 · ComboBox72 · Label354 / Label326 · Edit108 · Label327",
        "Label328 ·· Edit109 · Label329 / Label330 ·· Edit110 · Label331"},
    // thermo-electrode wire
    {55, "panel 0 / (empty) / Label339 · ComboBox74 / Label332 · ComboBox73 · Label356 / Label333 · Edit111 · Label334",
        "Label335 ·· Edit112 · Label336 / Label337 ·· Edit113 · Label338"},
    // nickel-silver wire
    {56, "panel 0 / (empty) / Label340 · ComboBox75 · Label357 / Label341 · Edit114 · Label342",
        "Label343 ·· Edit115 · Label344 / Label345 ·· Edit116 · Label346"},
    // cold-rolled steel sheet
    {57, "panel 0 / Label358 ·· ComboBox77 · Label359 / Label360 ·· Edit119 · Label361",
        "Label362 ·· Edit120 ·· Label363"},
    // double-lay wire rope
    {59, "panel 0 / Label369 ·· ComboBox79 / Label370 ·· Edit123 ·· Label371",
        "Label372 ·· Edit124 ·· Label373"},
};
// clang-format on

const QString kMiddle = QStringLiteral("·");

// Every parse error ends here; the message carries the reason and the whole notation, not only the
// bad line, so the table entry can be found.
[[noreturn]] void malformed(const QString& notation, const char* why)
{
    throw std::invalid_argument(std::string(why) + " in: " + notation.toStdString());
}

// A line is parts joined by separators: '··' puts two spaces before the next part, '·' one space
// and '+' none. A part is a quoted text taken as written (no escapes; it ends at the next quote),
// the words "panel 0", or a control name. Each separator is stored on the part after it, so the
// first part's separator is always empty. Example: "Label8 ·· Edit3" gives Label8 with no
// separator and Edit3 with two spaces.
QList<Part> parseParts(const QString& notation, const QString& text)
{
    QList<Part> line;
    int i = 0;
    const int n = text.size();
    // Only plain spaces count as blanks; any other character must start a part or a separator.
    auto skipBlanks = [&] {
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
    };
    skipBlanks();
    // A line of just "(empty)" gives no parts. A line of blanks only, or nothing at all, also
    // gives no parts and so fails the check at the end.
    if (text.mid(i).trimmed() == QLatin1String("(empty)"))
        return line;
    QString separator;
    bool wantPart = true;
    while (true) {
        skipBlanks();
        if (i >= n)
            break;
        if (wantPart) {
            Part part;
            part.separator = separator;
            if (text[i] == QLatin1Char('"')) {
                const int end = text.indexOf(QLatin1Char('"'), i + 1);
                if (end < 0)
                    malformed(notation, "unclosed quote");
                part.kind = PartKind::Fixed;
                part.text = text.mid(i + 1, end - i - 1);
                i = end + 1;
            } else if (text.mid(i).startsWith(QLatin1String("panel 0"))) {
                part.kind = PartKind::Panel0;
                i += 7;
            } else {
                const int start = i;
                // The name stops at the first character that is not a letter, digit or '_', such
                // as a blank or '·'. If there is no such character at the start, nothing in the
                // grammar matches.
                while (i < n && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('_')))
                    ++i;
                if (i == start)
                    malformed(notation, "part expected");
                part.kind = PartKind::Control;
                part.text = text.mid(start, i - start);
            }
            line.append(part);
            wantPart = false;
        } else {
            // The double dot is tested first; read as one '·', it would leave a second '·' where a
            // part is expected, which is an error.
            if (text.mid(i, 2) == kMiddle + kMiddle) {
                separator = QStringLiteral("  ");
                i += 2;
            } else if (text.mid(i, 1) == kMiddle) {
                separator = QStringLiteral(" ");
                i += 1;
            } else if (text[i] == QLatin1Char('+')) {
                separator.clear();
                i += 1;
            } else {
                malformed(notation, "separator expected");
            }
            wantPart = true;
        }
    }
    // This rejects a line with no parts and a line that ends in a separator, such as "Label1 ··".
    if (line.isEmpty() || wantPart)
        malformed(notation, "line ends without a part");
    return line;
}

// Index of the first `c` outside quoted texts, or -1.
int unquotedIndex(const QString& text, QChar c)
{
    // Each quote flips the state, so a '?' or '|' inside a quoted text is skipped; an unclosed
    // quote hides everything after it.
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('"'))
            quoted = !quoted;
        else if (text[i] == c && !quoted)
            return i;
    }
    return -1;
}

Line parseLine(const QString& notation, const QString& text)
{
    Line line;
    // A line of "(empty)" stays an empty Line with no parts and no group, so lineText writes it as
    // an empty string.
    if (text.trimmed() == QLatin1String("(empty)"))
        return line;
    // A '?' outside quotes makes the line a choice, "Group = N ? parts | parts". The first parts
    // are shown when the radio group named Group has item N chosen, and the second otherwise.
    const int ask = unquotedIndex(text, QLatin1Char('?'));
    if (ask < 0) {
        line.append(parseParts(notation, text));
        return line;
    }
    // Group must be one word and N must be digits; blanks are allowed around both and around '='.
    static const QRegularExpression condition(QStringLiteral("^\\s*(\\w+)\\s*=\\s*(\\d+)\\s*$"));
    const auto m = condition.match(text.left(ask));
    const QString readings = text.mid(ask + 1);
    const int bar = unquotedIndex(readings, QLatin1Char('|'));
    if (!m.hasMatch() || bar < 0)
        malformed(notation, "choice expected");
    // Example, page 45: group RadioGroup44 and item 0; the parts are a caption text, Edit89 and a
    // unit text, and otherwise holds Label275, a fixed ": " and Edit89.
    line.group = m.captured(1);
    line.item = m.captured(2).toInt();
    line.append(parseParts(notation, readings.left(bar)));
    // Only the first unquoted '|' splits the line; any later one falls into the otherwise parts,
    // where parseParts rejects it.
    line.otherwise = parseParts(notation, readings.mid(bar + 1));
    return line;
}

// Splits at "/" outside quoted texts.
QStringList splitLines(const QString& notation)
{
    // Quote characters stay in the pieces because parseParts needs them to find quoted texts; a
    // '/' inside quotes stays in its line.
    QStringList lines;
    QString current;
    bool quoted = false;
    for (QChar c : notation) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char('/') && !quoted) {
            lines << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece is always added. A notation without '/' is one line, and one that ends in '/'
    // gets an empty last line, which parseParts rejects.
    lines << current;
    return lines;
}

QList<Block> parseAll()
{
    QList<Block> all;
    // The table is UTF-8 text (the '·' dots and the quoted texts), hence fromUtf8. A throw here
    // leaves the static in blocks() uninitialised, so the next call parses again.
    for (const BlockNotation& b : kBlocks)
        all.append({ b.page, parseLines(QString::fromUtf8(b.lead)), parseLines(QString::fromUtf8(b.results)) });
    return all;
}

QString partText(const Part& part, const QWidget* page)
{
    switch (part.kind) {
    case PartKind::Panel0:
        // What the page's hover writes into panel 0, whatever the panel shows now.
        if (const auto* calculator = qobject_cast<const ui::TabcPage*>(page))
            return calculator->hoverText();
        // A page that is not a ui::TabcPage, or no page at all, gives an empty text.
        return {};
    case PartKind::Fixed:
        return part.text;
    case PartKind::Control:
        // findChild searches all descendants of the page by object name. A missing control, or no
        // page, gives an empty text, but the part's separator is still written.
        if (const QWidget* w = page ? page->findChild<QWidget*>(part.text) : nullptr)
            return ui::controlText(w);
        return {};
    }
    return {};
}

QString lineText(const Line& line, const QWidget* page)
{
    // The line's own parts are the default; a choice switches to otherwise when its radio group is
    // missing or has another item chosen.
    const QList<Part>* parts = &line;
    if (!line.group.isEmpty()) {
        const auto* group = page ? page->findChild<const ui::TRadioGroup*>(line.group) : nullptr;
        if (!group || group->itemIndex() != line.item)
            parts = &line.otherwise;
    }
    QString text;
    // Each part adds its separator and then its text. Example: "Label10 ·· Edit4 ·· Label11" with
    // the texts "Mass", "12" and "kg" gives "Mass  12  kg".
    for (const Part& part : *parts)
        text += part.separator + partText(part, page);
    return text;
}

} // namespace

std::span<const BlockNotation> blockNotations()
{
    // Returns the unparsed table itself, in table order.
    return kBlocks;
}

QList<Line> parseLines(const QString& notation)
{
    // Parses each '/'-separated line of one notation, in order, and throws through malformed at
    // the first bad line.
    QList<Line> lines;
    for (const QString& text : splitLines(notation))
        lines.append(parseLine(notation, text));
    return lines;
}

const QList<Block>& blocks()
{
    // The table is parsed on the first call, with the thread-safe initialisation of function-local
    // statics, and kept unchanged, so the Block addresses that blockOfPage returns stay valid.
    static const QList<Block> all = parseAll();
    return all;
}

const Block* blockOfPage(int number)
{
    // Returns the first Block with that page number, or nullptr for a number the table has no
    // entry for, such as 0, 10 or 12.
    for (const Block& b : blocks())
        if (b.page == number)
            return &b;
    return nullptr;
}

int pageNumber(const QWidget* page)
{
    if (!page)
        return 0;
    // Example: a page named "abcPage27" gives 27. A null page, or a name of another form such as
    // "abcPage" or "abcPage27a", gives 0, for which blockOfPage finds no Block.
    static const QRegularExpression name(QStringLiteral("^abcPage(\\d+)$"));
    const auto m = name.match(page->objectName());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QStringList blockLines(const Block& block, const QWidget* page)
{
    // The output is one empty line, the lead lines, a fixed heading, the result lines and one more
    // empty line. Example: page 1 has three lead lines and one result line, so 1 + 3 + 1 + 1 + 1 =
    // 7 lines.
    QStringList lines { QString() };
    for (const Line& line : block.lead)
        lines << lineText(line, page);
    lines << QStringLiteral("Итоги расчета:");
    for (const Line& line : block.results)
        lines << lineText(line, page);
    lines << QString();
    return lines;
}

QStringList controlNames(const Block& block)
{
    // Collects control parts from both branches of every choice, in order, keeping duplicates;
    // group names, fixed texts and panel 0 are left out. Example: page 45 gives ComboBox61,
    // Edit89, Label275, Edit89, Label273, Edit88, Label274.
    QStringList names;
    for (const auto* lines : { &block.lead, &block.results })
        for (const Line& line : *lines)
            for (const auto* parts : { static_cast<const QList<Part>*>(&line), &line.otherwise })
                for (const Part& part : *parts)
                    if (part.kind == PartKind::Control)
                        names << part.text;
    return names;
}

} // namespace report

#include "ui/VisoreRTF.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <string>
#include <utility>
#include <vector>

#include "report/Mod_RTF.h"
#include "support/DocumentoRTF.h"
#include "support/Registrazioni.h"
#include "ui/LettoreRTF.h"
#include "ui/clsRichTextJustify.h"

using namespace vilmor;
using namespace vilmor::prova;

namespace {

std::vector<QTextTable*> Tabelle(QTextDocument& doc) {
    std::vector<QTextTable*> t;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* tab = qobject_cast<QTextTable*>(f)) t.push_back(tab);
    return t;
}

std::vector<std::vector<std::string>> Celle(QTextTable* t) {
    std::vector<std::vector<std::string>> celle(t->rows());
    for (int r = 0; r < t->rows(); ++r)
        for (int c = 0; c < t->columns(); ++c) {
            QTextCursor cc = t->cellAt(r, c).firstCursorPosition();
            cc.setPosition(t->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            celle[r].push_back(cc.selectedText().toStdString());
        }
    return celle;
}

// The format of the character at the start of `testo`.
QTextCharFormat FormatoDi(QTextDocument& doc, const QString& testo) {
    QTextCursor c = doc.find(testo);
    EXPECT_FALSE(c.isNull()) << testo.toStdString();
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat();
}

// The same paragraphs in the same formats, run by run.
void StessiDocumenti(QTextDocument& a, QTextDocument& b) {
    ASSERT_EQ(a.blockCount(), b.blockCount());
    EXPECT_EQ(a.defaultTextOption().tabStopDistance(), b.defaultTextOption().tabStopDistance());
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next()) {
        SCOPED_TRACE(x.blockNumber());
        EXPECT_EQ(x.text(), y.text());
        EXPECT_EQ(x.blockFormat(), y.blockFormat());
        EXPECT_EQ(x.charFormat(), y.charFormat());
        QTextBlock::iterator i = x.begin(), j = y.begin();
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            EXPECT_EQ(i.fragment().text(), j.fragment().text());
            EXPECT_EQ(i.fragment().charFormat(), j.fragment().charFormat());
        }
        EXPECT_TRUE(i.atEnd() && j.atEnd());
    }
}

// A summary as the information panel's: runs of each colour, weight and size, single and double
// tabs, marks inside a run and in a run of their own, the diameter sign.
TestoFormattato Sommario(int passo, int righe, bool rosso = false) {
    TestoFormattato t;
    t.Corsa({0, 18, true}, " Aree armatura (cmq/m):\n").Testo(" Armatura diffusa:").Corsa({0, 18, false}, "\n");
    t.Testo(" Lato sup dir 1:\t1\xC3\x98 12/" + std::to_string(passo) + "  (Af=5.7)\n");
    t.Corsa(rosso ? FormatoCorsa{1, 18, true} : FormatoCorsa{2, 18, true}, " - mancanti: ").Testo("1,50 cmq/m");
    t.Corsa({3, 18, false}, "\n");
    for (int i = 0; i < righe; ++i) t.Testo(" Pos. " + std::to_string(i + 1) + " dir  1:\t1\xC3\x98 12/20\n");
    t.Testo("\t\t(A.St=2.51)\n");
    return t.Corsa({0, 20, false}, "Clicca sui nodi");
}

}  // namespace

TEST(LettoreRTF, TabellaDelComputo) {
    QTextDocument doc;
    LeggiRTF(ByteRTF(DocumentoRTF()), doc);
    auto t = Tabelle(doc);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->rows(), 5);
    EXPECT_EQ(t[0]->columns(), 6);
    EXPECT_EQ(Celle(t[0]), CelleDocumentoRTF());

    // Column widths follow the cell edges, the borders are one pixel.
    const QTextTableFormat f = t[0]->format();
    const std::vector<double> larghezze{1050, 1050, 1300, 1300, 1300, 1300};
    ASSERT_EQ(f.columnWidthConstraints().size(), 6);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(f.columnWidthConstraints()[c].type(), QTextLength::FixedLength);
        EXPECT_DOUBLE_EQ(f.columnWidthConstraints()[c].rawValue(), larghezze[c] / 15) << c;
    }
    EXPECT_EQ(f.border(), 1);
    EXPECT_EQ(f.cellSpacing(), 0);

    // The table follows its heading directly, the text after it starts a new paragraph.
    QTextBlock prima = t[0]->firstCursorPosition().block().previous();
    EXPECT_EQ(prima.text(), "Armatura diffusa:");
    EXPECT_EQ(prima.previous().text(), "Soletta in c.a. n. 7");
    EXPECT_FALSE(prima.previous().previous().isValid());
    QTextBlock dopo = t[0]->lastCursorPosition().block().next();
    ASSERT_TRUE(dopo.isValid());
    EXPECT_EQ(QTextCursor(dopo).currentTable(), nullptr);
    EXPECT_EQ(dopo.text(), "");
}

// The empty paragraph after a table ("\pard\fs20 \par ") is a blank line on screen, and the
// text after it comes below it.
TEST(LettoreRTF, RigaVuotaDopoLaTabella) {
    std::string rtf = DocumentoRTF();
    rtf.resize(rtf.size() - FineRTF().size());
    rtf += "\\par Peso totale\\par }";
    QTextDocument doc;
    doc.setTextWidth(600);
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    LeggiRTF(ByteRTF(rtf), doc);
    auto t = Tabelle(doc);
    ASSERT_EQ(t.size(), 1u);
    auto fondo = [&](QTextTable* tab) { return layout->blockBoundingRect(tab->lastCursorPosition().block()).bottom(); };
    const double fondoTabella = fondo(t[0]);
    const QTextBlock peso = doc.find("Peso totale").block();
    EXPECT_GT(layout->blockBoundingRect(peso).top(), fondoTabella + 10);
    // Text right after the table stands right under it.
    rtf = DocumentoRTF();
    rtf.resize(rtf.size() - FineRTF().size());
    rtf += "Peso totale\\par }";
    LeggiRTF(ByteRTF(rtf), doc);
    t = Tabelle(doc);
    ASSERT_EQ(t.size(), 1u);
    const QTextBlock subito = doc.find("Peso totale").block();
    EXPECT_GE(layout->blockBoundingRect(subito).top(), fondo(t[0]));
    EXPECT_LT(layout->blockBoundingRect(subito).top(), fondo(t[0]) + 10);
}

TEST(LettoreRTF, RigaChiusaSenzaCellaComeConCella) {
    QTextDocument lunga, corta;
    LeggiRTF(ByteRTF(DocumentoRTF("\\cell\\row ")), lunga);
    LeggiRTF(ByteRTF(DocumentoRTF("\\row ")), corta);
    auto a = Tabelle(lunga), b = Tabelle(corta);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->rows(), a[0]->rows());
    EXPECT_EQ(b[0]->columns(), a[0]->columns());
    EXPECT_EQ(Celle(b[0]), Celle(a[0]));
    EXPECT_EQ(corta.toPlainText(), lunga.toPlainText());
}

TEST(LettoreRTF, FormatiDeiCaratteri) {
    const std::string doc = InizioRTF() + TestoNero("Titolo", 24, 0, 1) + "\\par " +
                            TestoRosso("Mancano", 20, 0, 1) + TestoNero(" 9 punti", 18, 0, 0) +
                            TestoBlu(" blu", 20, 1, 0) + TestoGrigio(" grigio", 20, 0, 0) + FineRTF();
    QTextDocument d;
    LeggiRTF(ByteRTF(doc), d);
    EXPECT_EQ(d.toPlainText().toStdString(), "Titolo\nMancano 9 punti blu grigio\n");

    const QTextCharFormat titolo = FormatoDi(d, "Titolo");
    EXPECT_EQ(titolo.fontWeight(), QFont::Bold);
    EXPECT_EQ(titolo.fontPointSize(), 12);
    // Font 3 is not declared: the runs take the default font of the table.
    EXPECT_EQ(titolo.fontFamilies().toStringList(), QStringList{"Arial"});

    const QTextCharFormat rosso = FormatoDi(d, "Mancano");
    EXPECT_EQ(rosso.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(rosso.fontWeight(), QFont::Bold);
    EXPECT_FALSE(rosso.fontUnderline());

    const QTextCharFormat nove = FormatoDi(d, "9 punti");
    EXPECT_EQ(nove.fontPointSize(), 9);
    EXPECT_EQ(nove.fontWeight(), QFont::Normal);
    EXPECT_EQ(nove.foreground().color(), QColor(0, 0, 0));

    const QTextCharFormat blu = FormatoDi(d, "blu");
    EXPECT_EQ(blu.foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(blu.fontUnderline());
    EXPECT_EQ(FormatoDi(d, "grigio").foreground().color(), QColor(126, 126, 126));
}

TEST(LettoreRTF, TabulazioniInPixel) {
    QTextDocument d;
    LeggiRTF(ByteRTF(DocumentoRTF()), d);
    const QList<QTextOption::Tab> tab = d.firstBlock().blockFormat().tabPositions();
    ASSERT_EQ(tab.size(), 7);
    EXPECT_EQ(tab[0], QTextOption::Tab(1136.0 / 15, QTextOption::CenterTab));
    EXPECT_EQ(tab[2], QTextOption::Tab(284, QTextOption::RightTab));
    EXPECT_EQ(tab[6], QTextOption::Tab(9656.0 / 15, QTextOption::RightTab));
    // The stops hold for the next paragraph too; without stops, one every 720 twips.
    EXPECT_EQ(d.firstBlock().next().blockFormat().tabPositions().size(), 7);
    EXPECT_DOUBLE_EQ(d.defaultTextOption().tabStopDistance(), 48);

    QTextDocument t;
    LeggiRTF("{\\rtf1 \\tqr\\tx4260 a\\tab b\\par \\pard c\\par }", t);
    EXPECT_EQ(t.firstBlock().text(), "a\tb");
    EXPECT_EQ(t.firstBlock().blockFormat().tabPositions().size(), 1);
    EXPECT_EQ(t.firstBlock().next().text(), "c");
    EXPECT_TRUE(t.firstBlock().next().blockFormat().tabPositions().isEmpty());
}

TEST(LettoreRTF, SegnoDiametro) {
    for (const std::string& rtf : {std::string("{\\rtf1 \\'d8 12}"), std::string("{\\rtf1 \xD8 12}"),
                                   std::string("{\\rtf1 \\'D8 12}")}) {
        QTextDocument d;
        LeggiRTF(rtf, d);
        EXPECT_EQ(d.toPlainText().toStdString(), "\xC3\x98 12") << rtf;
    }
}

// Damaged input shows what was read and never crashes.
TEST(LettoreRTF, IngressiGuasti) {
    struct Caso {
        std::string rtf, testo;
    };
    const std::vector<Caso> casi{
        {"", ""},
        {"{\\rtf1 abc{", "abc"},
        {"{\\rtf1 abc\\", "abc"},
        {"{\\rtf1 abc\\fs", "abc"},
        {"{\\rtf1 a\\fs b\\fs}", "ab"},
        {"{\\rtf1 a{\\*\\foo x}b}", "ab"},
        {"{\\rtf1 \\u8364?}", "\xE2\x82\xAC"},
        {"{\\rtf1 \\uc0\\u8364?}", "\xE2\x82\xAC?"},
        {"{\\rtf1 \\u-4064?}", "\xEF\x80\xA0"},
        {"{\\rtf1 a}b}c", "abc"},
        {"}}}{", ""},
        {"{\\rtf1 \\\\ \\{ \\}}", "\\ { }"},
        {"{\\rtf1 \\'4", ""},
        {"{\\rtf1 \\'zz}", "zz"},
        {"{\\rtf1 a\\fs99999999999999999999 b}", "ab"},
        {"{\\rtf1 \\cf99 a\\f77 b\\unknownword c}", "abc"},
        {"{\\rtf1 {\\fonttbl{\\f0 Arial;}", ""},
        {"{\\rtf1 a{\\*\\pict\\bin4 }{\\}}b}", "ab"},
        {"{\\rtf1 a\\bin99", "a"},
        {std::string(5000, '{') + "a" + std::string(5000, '}') + "b", "ab"},
        {"{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl a\\cell b", "a\nb"},
        {"{\\rtf1 \\intbl x\\cell\\row", "x"},
        {"{\\rtf1 \\trowd\\cellx999999999\\cellx-5\\intbl a\\cell b\\row\\pard c}", "a\nb\n\nc"},
    };
    for (const Caso& c : casi) {
        QTextDocument d;
        LeggiRTF(c.rtf, d);
        // A table is framed by paragraphs of its own: the line ends around the text do not count.
        EXPECT_EQ(d.toPlainText().trimmed().toStdString(), c.testo) << c.rtf;
    }
}

TEST(Giustificatore, VuotoPoiCaricato) {
    VisoreRTF v;
    Giustificatore().JUSTIFY(&v, 0, 0);
    v.ImpostaTestoRTF(DocumentoRTF());
    int blocchi = 0;
    for (QTextBlock b = v.document()->begin(); b.isValid(); b = b.next(), ++blocchi)
        EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignJustify) << b.text().toStdString();
    EXPECT_GT(blocchi, 30);
    EXPECT_EQ(&Giustificatore(), &Giustificatore());
    Giustificatore().JUSTIFY(nullptr, 0, 0);
}

TEST(Giustificatore, SoloIParagrafiToccati) {
    VisoreRTF v;
    v.ImpostaTestoRTF(InizioRTF() + "uno\\par due\\par tre" + FineRTF());
    const int inizioDue = v.document()->firstBlock().next().position();
    Giustificatore().JUSTIFY(&v, inizioDue + 1, inizioDue + 2);
    QTextBlock b = v.document()->firstBlock();
    EXPECT_NE(b.blockFormat().alignment(), Qt::AlignJustify);
    EXPECT_EQ(b.next().blockFormat().alignment(), Qt::AlignJustify);
    EXPECT_NE(b.next().next().blockFormat().alignment(), Qt::AlignJustify);
    // Positions beyond the text are the end of it.
    Giustificatore().JUSTIFY(&v, 100000, -5);
    EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignJustify);
}

TEST(VisoreRTF, MostraESalvaGliStessiByte) {
    VisoreRTF v;
    EXPECT_TRUE(v.isReadOnly());
    const std::string doc = DocumentoRTF();
    v.ImpostaTestoRTF(doc);
    EXPECT_EQ(v.Byte(), ByteRTF(doc));
    EXPECT_EQ(Tabelle(*v.document()).size(), 1u);
    CartellaTemp t;
    PiattaformaProva p;
    ASSERT_TRUE(v.Salva(t / "computo.rtf"));
    EXPECT_EQ(LeggiTutto(t / "computo.rtf"), ByteRTF(doc));
    // A new document replaces the old one.
    v.ImpostaTestoRTF(InizioRTF() + FineRTF());
    EXPECT_TRUE(Tabelle(*v.document()).empty());
    EXPECT_EQ(v.toPlainText(), "\n");
}

// The same bytes again leave the document shown as it is; new bytes a new document, the old
// one gone. A box not shown reads its bytes when it is shown, or when its document is asked for.
TEST(VisoreRTF, UnDocumentoSoloQuandoCambiaESiVede) {
    VisoreRTF v;
    const std::string uno = InizioRTF() + TestoNero("uno", 18, 0, 0) + FineRTF();
    const std::string due = InizioRTF() + TestoNero("due", 18, 0, 1) + FineRTF();
    v.ImpostaTestoRTF(uno);
    const QTextDocument* primo = v.document();
    EXPECT_EQ(v.toPlainText(), "uno\n");
    v.ImpostaTestoRTF(uno);
    EXPECT_EQ(v.document(), primo);

    // Hidden: nothing read until it shows.
    v.ImpostaTestoRTF(due);
    EXPECT_EQ(v.QTextEdit::document(), primo);
    EXPECT_EQ(v.toPlainText(), "uno\n");
    v.show();
    EXPECT_EQ(v.toPlainText(), "due\n");
    EXPECT_TRUE(v.document()->find("due").charFormat().font().bold());
    // Or when its document is asked for.
    v.hide();
    v.ImpostaTestoRTF(uno);
    EXPECT_EQ(v.document()->toPlainText(), "uno\n");

    // Shown: read at once, the old documents gone; what was set on the box's document holds.
    v.show();
    QTextOption opzione = v.document()->defaultTextOption();
    opzione.setAlignment(Qt::AlignJustify);
    v.document()->setDefaultTextOption(opzione);
    for (int i = 0; i < 20; ++i) {
        v.ImpostaTestoRTF(i % 2 ? uno : due);
        EXPECT_EQ(v.QTextEdit::document()->toPlainText(), i % 2 ? "uno\n" : "due\n");
    }
    EXPECT_EQ(v.findChildren<QTextDocument*>().size(), 1);
    EXPECT_EQ(v.document()->defaultTextOption().alignment(), Qt::AlignJustify);
}

// A document that differs from the one shown in a few paragraphs only: those are rewritten in
// place, and the box holds what a box given the new bytes afresh holds, run by run; one with
// other paragraphs, or most of them changed, takes the old one's place.
TEST(VisoreRTF, SoloIParagrafiCambiati) {
    auto documento = [](int passo, bool rosso, int righe) {
        std::string s = InizioRTF() + TestoNero(" Aree armatura (cmq/m):\\par ", 18, 0, 1) + " Armatura diffusa:" +
                        TestoNero("\\par ", 18, 0, 0);
        s += " Lato sup dir 1:\\tab 1\xC3\x98 12/" + std::to_string(passo) + "  (Af=5.7)\\par ";
        s += rosso ? TestoRosso(" - mancanti: ", 18, 0, 1) : TestoBlu(" - presenti: ", 18, 0, 1);
        s += "1,50 cmq/m" + TestoGrigio("\\par ", 18, 0, 0);
        for (int i = 0; i < righe; ++i) s += " Pos. " + std::to_string(i + 1) + " dir  1:\\tab 1\xC3\x98 12/20\\par ";
        return s + FineRTF();
    };
    VisoreRTF v;
    v.show();
    v.ImpostaTestoRTF(documento(20, false, 40));
    const QTextDocument* primo = v.document();
    for (const auto& [passo, rosso] : {std::pair{25, false}, {25, true}, {20, false}}) {
        SCOPED_TRACE(testing::Message() << passo << " " << rosso);
        v.ImpostaTestoRTF(documento(passo, rosso, 40));
        EXPECT_EQ(v.document(), primo);
        VisoreRTF nuovo;
        nuovo.ImpostaTestoRTF(documento(passo, rosso, 40));
        StessiDocumenti(*v.document(), *nuovo.document());
    }
    // One paragraph more: a document of its own.
    v.ImpostaTestoRTF(documento(20, false, 41));
    EXPECT_NE(v.document(), primo);
    VisoreRTF nuovo;
    nuovo.ImpostaTestoRTF(documento(20, false, 41));
    StessiDocumenti(*v.document(), *nuovo.document());
}

// A formatted text shows as its RTF would, run by run, and its bytes are its RTF's.
TEST(VisoreRTF, UnTestoComeLaSuaRTF) {
    const TestoFormattato testi[] = {Sommario(20, 3), TestoFormattato{}, TestoFormattato().Corsa({0, 20, false}, "x")};
    for (const TestoFormattato& t : testi)
        for (const Qt::Alignment allineamento : {Qt::AlignLeft, Qt::AlignJustify}) {
            SCOPED_TRACE(TestoRTF(t));
            VisoreRTF testo, rtf;
            for (VisoreRTF* v : {&testo, &rtf}) {
                QTextOption opzione = v->document()->defaultTextOption();
                opzione.setAlignment(allineamento);
                v->document()->setDefaultTextOption(opzione);
            }
            testo.ImpostaTesto(t);
            rtf.ImpostaTestoRTF(TestoRTF(t));
            StessiDocumenti(*testo.document(), *rtf.document());
            EXPECT_EQ(testo.Byte(), rtf.Byte());
        }
}

// A text that differs from the one shown in a few paragraphs, changed, added or gone: only those
// are written, in place, and the box holds what a box given the text afresh holds. Most of it
// new: a document of its own.
TEST(VisoreRTF, DiUnTestoSoloIParagrafiCambiati) {
    VisoreRTF v;
    v.show();
    const TestoFormattato base = Sommario(20, 40);
    v.ImpostaTesto(base);
    const QTextDocument* primo = v.document();
    TestoFormattato grassetto = base;
    grassetto.Corse.back().Formato.Grassetto = true;
    TestoFormattato titolo = base;
    titolo.Corse.front().Testo = " Aree (cmq/m):\n";
    const std::pair<const char*, TestoFormattato> casi[] = {
        {"passo", Sommario(25, 40)},          {"rosso", Sommario(20, 40, true)}, {"una riga in piu", Sommario(20, 41)},
        {"due righe in meno", Sommario(20, 38)}, {"primo paragrafo", titolo},       {"ultima corsa", grassetto},
    };
    for (const auto& [nome, t] : casi) {
        SCOPED_TRACE(nome);
        for (const TestoFormattato* x : {&t, &base}) {
            v.ImpostaTesto(*x);
            EXPECT_EQ(v.document(), primo);
            VisoreRTF nuovo;
            nuovo.ImpostaTesto(*x);
            StessiDocumenti(*v.document(), *nuovo.document());
        }
    }
    const TestoFormattato altro = TestoFormattato().Corsa({0, 20, false}, "Clicca sui nodi");
    v.ImpostaTesto(altro);
    EXPECT_NE(v.document(), primo);
    VisoreRTF nuovo;
    nuovo.ImpostaTesto(altro);
    StessiDocumenti(*v.document(), *nuovo.document());
}

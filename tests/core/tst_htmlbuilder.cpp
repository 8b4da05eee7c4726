/*
 * Checks HtmlBuilder, which appends lines of HTML to its public lines list; its static forms
 * ending in R return the same markup as one string. Each slot builds a fresh builder, calls one or
 * two adding methods and compares the exact text, spaces and letter case included, so any change
 * of spacing in the builder's output breaks these comparisons. Release hands the collected lines
 * back without emptying the builder.
 */
#include "htmlbuilder.h"

#include <QtTest>

// Registers HtmlAlign with Qt's meta-type system, so startTable_data can use it as a column type
// and startTable can read it back with QFETCH.
Q_DECLARE_METATYPE(HtmlBuilder::HtmlAlign)

class TestHtmlBuilder : public QObject
{
    Q_OBJECT

private slots:
    // A new builder holds no lines, so Release gives an empty list; alignWords holds the three
    // words written after ALIGN=.
    void fresh()
    {
        const HtmlBuilder b;
        QVERIFY(b.lines.isEmpty());
        QCOMPARE(b.alignWords, (QStringList{"CENTER", "LEFT", "RIGHT"}));
        QVERIFY(b.Release().isEmpty());
    }

    // StartDocument and EndDocument together give eight lines: the HTML and charset lines, a HEAD
    // holding the title, and a BODY opened by the first call and closed by the second.
    void document()
    {
        HtmlBuilder b;
        b.StartDocument("Report");
        b.EndDocument();
        QCOMPARE(
            b.Release(),
            (QStringList{"<HTML>", "<meta http-equiv=\"Content-type\" content=\"text/html;charset=utf-8\">",
                         "   <HEAD>", "<TITLE>Report</TITLE>", "   </HEAD>", "   <BODY>", "   </BODY>",
                         "</HTML>"}));
    }

    // The R forms return one string joined by newlines: StartDocumentR with an empty title splits
    // into six lines, the fourth holding empty TITLE tags, and EndDocumentR closes BODY and HTML.
    void staticForms()
    {
        const QString start = HtmlBuilder::StartDocumentR(QString());
        const QStringList lines = start.split('\n');
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.at(3), QString("<TITLE></TITLE>"));
        QCOMPARE(lines.at(0), QString("<HTML>"));
        QCOMPARE(HtmlBuilder::EndDocumentR(), QString("   </BODY>\n</HTML>"));
        QCOMPARE(HtmlBuilder::AddHeaderR("T", 1), QString("<H1 ALIGN=CENTER>T</H1>"));
    }

    // Levels 1 to 3 are kept and any other level, such as 0, 4 or -1, is written as H2. The text
    // goes in as given, with no escaping and no %-argument substitution, and the member and static
    // forms must agree.
    void header_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("line");
        QTest::newRow("1") << "A" << 1 << "<H1 ALIGN=CENTER>A</H1>";
        QTest::newRow("3") << "A" << 3 << "<H3 ALIGN=CENTER>A</H3>";
        QTest::newRow("0 becomes 2") << "A" << 0 << "<H2 ALIGN=CENTER>A</H2>";
        QTest::newRow("4 becomes 2") << "A" << 4 << "<H2 ALIGN=CENTER>A</H2>";
        QTest::newRow("-1 becomes 2") << "A" << -1 << "<H2 ALIGN=CENTER>A</H2>";
        QTest::newRow("percent signs stay") << "50%1 of %3" << 1 << "<H1 ALIGN=CENTER>50%1 of %3</H1>";
        QTest::newRow("not escaped") << "a<b>" << 2 << "<H2 ALIGN=CENTER>a<b></H2>";
    }
    void header()
    {
        QFETCH(QString, text);
        QFETCH(int, level);
        HtmlBuilder b;
        b.AddHeader(text, level);
        QTEST(b.lines.join("|"), "line");
        QTEST(HtmlBuilder::AddHeaderR(text, level), "line");
    }

    // The last two arguments of StartTable fill CELLPADDING and CELLSPACING. With noBorder the
    // BORDER word is dropped but the blanks around it stay, and a non-empty caption adds a second
    // line with CAPTION ALIGN=TOP.
    void startTable_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("noBorder");
        QTest::addColumn<HtmlBuilder::HtmlAlign>("align");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no caption, border")
            << "" << false << HtmlBuilder::AlignCenter
            << QStringList{"<TABLE ALIGN=CENTER BORDER CELLPADDING=2 CELLSPACING=0>"};
        QTest::newRow("no border keeps two blanks")
            << "" << true << HtmlBuilder::AlignLeft
            << QStringList{"<TABLE ALIGN=LEFT  CELLPADDING=2 CELLSPACING=0>"};
        QTest::newRow("caption") << "Loads" << false << HtmlBuilder::AlignRight
                                 << QStringList{"<TABLE ALIGN=RIGHT BORDER CELLPADDING=2 CELLSPACING=0>",
                                                "<CAPTION ALIGN=TOP>Loads</CAPTION>"};
    }
    void startTable()
    {
        QFETCH(QString, caption);
        QFETCH(bool, noBorder);
        QFETCH(HtmlBuilder::HtmlAlign, align);
        HtmlBuilder b;
        b.StartTable(caption, noBorder, align, 2, 0);
        QTEST(b.lines, "lines");
    }

    // Count fixes how many cells the row gets: 0 takes the list's size, and a larger count pads
    // with empty cells, so 2 cells with count 4 give two empty TDs. A smaller count drops the
    // rest, and a nonzero font size wraps each cell in a font tag.
    void alignedLine_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("count 0 takes the cells")
            << QStringList{"a", "b"} << 0 << 0
            << QStringList{"<TR>", "<TD ALIGN=LEFT>a</TD>", "<TD ALIGN=LEFT>b</TD>", "</TR>"};
        QTest::newRow("2 cells, count 4")
            << QStringList{"a", "b"} << 4 << 0 << QStringList{"<TR>",
                                                              "<TD ALIGN=LEFT>a</TD>",
                                                              "<TD ALIGN=LEFT>b</TD>",
                                                              "<TD ALIGN=LEFT></TD>",
                                                              "<TD ALIGN=LEFT></TD>",
                                                              "</TR>"};
        QTest::newRow("count below the cells")
            << QStringList{"a", "b", "c"} << 1 << 0 << QStringList{"<TR>", "<TD ALIGN=LEFT>a</TD>", "</TR>"};
        QTest::newRow("no cells, count 0") << QStringList{} << 0 << 0 << QStringList{"<TR>", "</TR>"};
        QTest::newRow("font size") << QStringList{"x"} << 0 << 3
                                   << QStringList{"<TR>", "<TD ALIGN=LEFT><font size=\"3\">x</font></TD>",
                                                  "</TR>"};
    }
    void alignedLine()
    {
        QFETCH(QStringList, cells);
        QFETCH(int, count);
        QFETCH(int, fontSize);
        HtmlBuilder b;
        b.AddLineToTable(HtmlBuilder::AlignLeft, cells, count, fontSize);
        QTEST(b.lines, "lines");
    }

    // Without an alignment the cells get bare TD tags, and an empty list still writes the TR pair.
    void plainLine()
    {
        HtmlBuilder b;
        b.AddLineToTable(QStringList{"1", "%1"});
        b.AddLineToTable(QStringList{});
        QCOMPARE(b.lines, (QStringList{"<TR>", "<TD>1</TD>", "<TD>%1</TD>", "</TR>", "<TR>", "</TR>"}));
    }

    // A flagged cell stays on one line in a browser; a missing flag is none.
    void oneLineCells()
    {
        HtmlBuilder b;
        b.AddLineToTable(QStringList{"7", "14 May 2019", "10:00:00"}, {false, true});
        QCOMPARE(b.lines, (QStringList{"<TR>", "<TD>7</TD>", "<TD NOWRAP>14 May 2019</TD>",
                                       "<TD>10:00:00</TD>", "</TR>"}));
    }

    // AddParamPair writes a whole one-row table of the given percent width, with the label cell
    // aligned left and the value right, both in the given font size.
    void paramPair()
    {
        HtmlBuilder b;
        b.AddParamPair(60, "Serial", "1234", 4);
        QCOMPARE(b.lines, (QStringList{"<TABLE ALIGN=CENTER WIDTH=60%>", "   <TR>",
                                       "       <TD ALIGN=LEFT><font size=\"4\">Serial</font></TD>",
                                       "       <TD ALIGN=RIGHT><font size=\"4\">1234</font></TD>", "   </TR>",
                                       "</TABLE>"}));
    }

    // Percent signs in either text reach the output unchanged.
    void paramPairKeepsPercentInTexts()
    {
        HtmlBuilder b;
        b.AddParamPair(50, "Load %2", "100%1", 2);
        QCOMPARE(b.lines.at(2), QString("       <TD ALIGN=LEFT><font size=\"2\">Load %2</font></TD>"));
        QCOMPARE(b.lines.at(3), QString("       <TD ALIGN=RIGHT><font size=\"2\">100%1</font></TD>"));
    }

    // Release returns the lines but keeps them in the builder: one more AddCustom afterwards makes
    // three lines, while the list already released keeps two.
    void customAndEndTable()
    {
        HtmlBuilder b;
        b.AddCustom("<P>raw</P>");
        b.EndTable();
        const QStringList released = b.Release();
        b.AddCustom("later");
        QCOMPARE(released, (QStringList{"<P>raw</P>", "</TABLE>"}));
        QCOMPARE(b.lines.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestHtmlBuilder)
#include "tst_htmlbuilder.moc"

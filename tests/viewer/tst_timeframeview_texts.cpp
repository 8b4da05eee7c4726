#include "elidedcombobox.h"
#include "logformat.h"
#include "namedchild.h"
#include "recorditem.h"
#include "samplelog.h"
#include "startup.h"
#include "tablemodel.h"
#include "timeframeview.h"
#include "viewerlogwindow.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// One text a widget shows: its width by the font metrics and the room the widget gives it.
struct ShownText
{
    QString text;
    int width;
    int room;
};

// Item views keep this margin on either side of a cell's text.
int cellTextMargin(const QWidget *view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

QList<ShownText> tabTexts(const QTabWidget *tabs)
{
    const QTabBar *bar = tabs->tabBar();
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    QList<ShownText> texts;
    for (int i = 0; i < bar->count(); ++i) {
        // A tab that lies partly outside the bar is scrolled away: it has no room at all.
        const QRect rect = bar->tabRect(i);
        const int room = bar->rect().contains(rect) ? rect.width() - padding : 0;
        texts.append({bar->tabText(i), bar->fontMetrics().horizontalAdvance(bar->tabText(i)), room});
    }
    return texts;
}

// The day names over the calendar's columns; the first column holds the week numbers.
QList<ShownText> calendarHeaderTexts(const QCalendarWidget *calendar)
{
    auto *days = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    QList<ShownText> texts;
    if (!days)
        return {{QStringLiteral("no calendar view"), 1, 0}};
    for (int column = 1; column < days->model()->columnCount(); ++column) {
        const QModelIndex header = days->model()->index(0, column);
        const QVariant font = header.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : days->font());
        const QString name = header.data().toString();
        texts.append(
            {name, metrics.horizontalAdvance(name), days->columnWidth(column) - 2 * cellTextMargin(days)});
    }
    return texts;
}

ShownText groupTitle(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    // The title starts where the style puts its label and may run to the box's right edge.
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return {box->title(), box->fontMetrics().horizontalAdvance(box->title()), box->width() - label.left()};
}

ShownText buttonText(const QAbstractButton *button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return {button->text(), button->fontMetrics().horizontalAdvance(button->text()), room.width()};
}

QList<ShownText> headerTexts(const QTableWidget *table)
{
    const QHeaderView *header = table->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QList<ShownText> texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString title = table->horizontalHeaderItem(column)->text();
        texts.append({title, header->fontMetrics().horizontalAdvance(title),
                      header->sectionSize(column) - 2 * margin});
    }
    // The state each bit is filtered by, chosen in a combo box of the table.
    for (int row = 0; row < table->rowCount(); ++row) {
        auto *states = qobject_cast<QComboBox *>(table->cellWidget(row, 1));
        if (!states)
            return {{QStringLiteral("no states in row %1").arg(row), 1, 0}};
        QStyleOptionComboBox option;
        option.initFrom(states);
        option.editable = false;
        option.currentText = states->currentText();
        const QRect field = states->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, states);
        texts.append({states->currentText(), states->fontMetrics().horizontalAdvance(states->currentText()),
                      field.width()});
    }
    return texts;
}

ShownText lineText(const QLineEdit *edit)
{
    // A line edit keeps two pixels on either side of its text.
    return {edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()),
            edit->contentsRect().width() - 4};
}

QList<ShownText> shownTexts(QWidget *widget)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(widget))
        return tabTexts(tabs);
    if (auto *calendar = qobject_cast<QCalendarWidget *>(widget))
        return calendarHeaderTexts(calendar);
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return {groupTitle(box)};
    if (auto *radio = qobject_cast<QRadioButton *>(widget))
        return {buttonText(radio, QStyle::SE_RadioButtonContents)};
    if (auto *push = qobject_cast<QPushButton *>(widget))
        return {buttonText(push, QStyle::SE_PushButtonContents)};
    if (auto *label = qobject_cast<QLabel *>(widget))
        return {{label->text(), label->fontMetrics().horizontalAdvance(label->text()),
                 label->contentsRect().width()}};
    if (auto *table = qobject_cast<QTableWidget *>(widget))
        return headerTexts(table);
    if (auto *edit = qobject_cast<QDateTimeEdit *>(widget))
        return {lineText(edit->findChild<QLineEdit *>())};
    return {{QStringLiteral("no texts known"), 1, 0}};
}

void removeTranslators()
{
    const QList<QTranslator *> translators = qApp->findChildren<QTranslator *>();
    for (QTranslator *t : translators) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// A 22-3 log of a few records: its fields have numbers and bit sets with long bit names.
QByteArray log22_3()
{
    return SampleLog::ofVersion(22, 3, 16);
}

} // namespace

// The filter panel of the time-frame view gives every text of its form the room the text
// needs, in English and in Russian, with the translators installed as the viewer installs them,
// in a main window of 1280 x 800.
class TestTimeFrameViewTexts : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewerLogWindow> logWindow;
    TimeFrameView *view = nullptr;
    QString language;

    bool openIn(const QString &wanted)
    {
        if (language == wanted)
            return view != nullptr;
        logWindow.reset();
        removeTranslators();
        QLocale::setDefault(QLocale(wanted == QLatin1String("Russian") ? "ru_RU" : "en_US"));
        // The format registry translates its bit names when the window builds it.
        Startup::installTranslations();
        language = wanted;
        logWindow.reset(new ViewerLogWindow());
        logWindow->window->resize(1280, 800);
        if (!logWindow->waitForExposed())
            return false;
        view = logWindow->open(log22_3());
        // The records show on the short-term page.
        NamedChild::of<QAction>(logWindow->window, "actionShowShortTermInfo")->trigger();
        return view != nullptr;
    }

    // Chooses the first field of that type for filtering; false when the log has none.
    bool chooseField(RecordItem::RecordType type)
    {
        auto *fields = NamedChild::of<QComboBox>(view, "comboBoxParams");
        for (int row = 0; row < fields->count(); ++row) {
            const RecordItem &item = view->tableModel()->items->at(view->fieldIndexOfComboRow(row));
            if (item.type == type && (type != RecordItem::StateDigits || !item.bitNames.isEmpty())) {
                fields->setCurrentIndex(row);
                return true;
            }
        }
        return false;
    }

    // Brings the tab page that holds the widget forward and lets the layouts settle.
    void bringForward(QWidget *widget)
    {
        auto *tabs = NamedChild::of<QTabWidget>(view, "tabWidget");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(widget))
                tabs->setCurrentIndex(i);
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { ViewerLogWindow::prepareApplication(); }
    void cleanupTestCase()
    {
        logWindow.reset();
        removeTranslators();
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("widget");
        QTest::addColumn<int>("fieldType");
        const QList<QPair<QByteArray, int>> widgets = {
            {"tabWidget", -1},
            {"allDatesRadioButton", -1},
            {"last2HoursRadioButton", -1},
            {"dayRadioButton", -1},
            {"weekRadioButton", -1},
            {"periodRadioButton", -1},
            {"calendarWidget", -1},
            {"startDateTimeEdit", -1},
            {"endDateTimeEdit", -1},
            {"refreshTimeButton", -1},
            {"buttonFilterClear", -1},
            {"buttonAddFilterValue", -1},
            {"groupBoxAnalogParam", RecordItem::Number},
            {"labelAnalogMin", RecordItem::Number},
            {"labelAnalogMax", RecordItem::Number},
            {"groupBoxDiscreteParam", RecordItem::StateDigits},
            {"labelDiskrMask", RecordItem::StateDigits},
            {"tableWidgetDiscrSelect", RecordItem::StateDigits},
        };
        for (const char *language : {"English", "Russian"}) {
            for (const auto &widget : widgets)
                QTest::addRow("%s %s", language, widget.first.constData())
                    << QString::fromLatin1(language) << widget.first << widget.second;
        }
    }

    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, widget);
        QFETCH(int, fieldType);
        QVERIFY(openIn(language));
        if (fieldType >= 0)
            QVERIFY(chooseField(RecordItem::RecordType(fieldType)));
        auto *shown = NamedChild::of<QWidget>(view, widget.constData());
        QVERIFY(shown);
        bringForward(shown);
        const QList<ShownText> texts = shownTexts(shown);
        QVERIFY(!texts.isEmpty());
        for (const ShownText &t : texts) {
            QVERIFY(!t.text.isEmpty());
            QVERIFY2(
                t.width <= t.room,
                qPrintable(
                    QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(t.text).arg(t.width).arg(t.room)));
        }
    }

    // The texts stored in a field can be as long as several events together: choosing such a
    // field leaves the panel as wide as it was, and the texts show whole in the list and, for the
    // chosen one, as the box's tool tip.
    void storedTextsKeepThePanelWidth()
    {
        // A window of its own, whose text box has never been shown.
        language.clear();
        QVERIFY(openIn("English"));
        auto *panel = NamedChild::of<QWidget>(view, "tabWidget");
        QVERIFY(chooseField(RecordItem::Number));
        bringForward(panel);
        const int width = panel->width();
        QVERIFY(chooseField(RecordItem::Text));
        auto *texts = NamedChild::of<QComboBox>(view, "comboBoxStringFilter");
        bringForward(texts);
        QVERIFY(texts->count() > 0);
        int widest = 0;
        for (int i = 0; i < texts->count(); ++i)
            widest = qMax(widest, texts->fontMetrics().horizontalAdvance(texts->itemText(i)));
        QVERIFY2(widest > width, "the log holds no text wider than the panel");
        QCOMPARE(panel->width(), width);
        // The list shows every text whole, as far as the screen allows; a longer one ends with
        // "…" and is read whole in its tool tip.
        const int screenWidth = texts->screen()->availableGeometry().width();
        QVERIFY(texts->view()->minimumWidth() >= qMin(widest, screenWidth));
        QVERIFY(texts->view()->minimumWidth() <= screenWidth);
        QCOMPARE(texts->toolTip(), texts->currentText());
        // The box ends a chosen text it cannot show whole with "…".
        auto *box = qobject_cast<ElidedComboBox *>(texts);
        QVERIFY(box);
        int cut = 0;
        for (int i = 0; i < texts->count(); ++i) {
            texts->setCurrentIndex(i);
            QCOMPARE(texts->toolTip(), texts->itemText(i));
            QCOMPARE(texts->itemData(i, Qt::ToolTipRole).toString(), texts->itemText(i));
            const QString shown = box->shownText();
            if (shown == texts->currentText())
                continue;
            ++cut;
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            QVERIFY(texts->currentText().startsWith(shown.chopped(1)));
        }
        QVERIFY(cut > 0);
    }

    // The date page is tall enough for every week row of the calendar.
    void calendarShowsEveryWeek_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Russian") << "Russian";
    }

    void calendarShowsEveryWeek()
    {
        QFETCH(QString, language);
        QVERIFY(openIn(language));
        auto *calendar = NamedChild::of<QCalendarWidget>(view, "calendarWidget");
        bringForward(calendar);
        auto *days = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(days);
        const int last = days->model()->rowCount() - 1;
        QCOMPARE(last, 6);
        QVERIFY2(days->rowViewportPosition(last) + days->rowHeight(last) <= days->viewport()->height(),
                 qPrintable(QStringLiteral("the last week ends at %1 px in %2 px")
                                .arg(days->rowViewportPosition(last) + days->rowHeight(last))
                                .arg(days->viewport()->height())));
    }

    // A bit name either fits its column or carries itself whole as tool tip, also in a table
    // narrowed below the room the panel gives it.
    void bitNamesFitOrTell_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("tableWidth");
        QTest::newRow("English") << "English" << QWIDGETSIZE_MAX;
        QTest::newRow("English narrowed") << "English" << 160;
        QTest::newRow("Russian") << "Russian" << QWIDGETSIZE_MAX;
        QTest::newRow("Russian narrowed") << "Russian" << 160;
    }

    void bitNamesFitOrTell()
    {
        QFETCH(QString, language);
        QFETCH(int, tableWidth);
        QVERIFY(openIn(language));
        QVERIFY(chooseField(RecordItem::StateDigits));
        auto *table = NamedChild::of<QTableWidget>(view, "tableWidgetDiscrSelect");
        table->setMaximumWidth(tableWidth);
        bringForward(table);
        QVERIFY(table->rowCount() > 0);
        const int room = table->columnWidth(0) - 2 * cellTextMargin(table);
        // The column takes what the state column leaves of the table.
        QCOMPARE(table->columnWidth(0) + table->columnWidth(1), table->viewport()->width());
        int tips = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem *name = table->item(r, 0);
            const int width = table->fontMetrics().horizontalAdvance(name->text());
            QVERIFY2(name->toolTip() == (width <= room ? QString() : name->text()),
                     qPrintable(QStringLiteral("\"%1\" is %2 px wide in %3 px, tool tip \"%4\"")
                                    .arg(name->text())
                                    .arg(width)
                                    .arg(room)
                                    .arg(name->toolTip())));
            tips += name->toolTip().isEmpty() ? 0 : 1;
            // The row is as high as its state choice needs.
            QVERIFY(table->rowHeight(r) >= table->cellWidget(r, 1)->sizeHint().height());
        }
        // Names alike at the start keep their different ends.
        QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
        table->setMaximumWidth(QWIDGETSIZE_MAX);
        // A narrowed table cuts some names of this log.
        QVERIFY(tableWidth == QWIDGETSIZE_MAX || tips > 0);
    }
};

QTEST_MAIN(TestTimeFrameViewTexts)
#include "tst_timeframeview_texts.moc"

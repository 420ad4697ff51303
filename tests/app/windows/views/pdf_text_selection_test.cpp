// The selection of a document's text on pages laid out here, letter by letter, as the library gives them: its lines
// in the library's order (a list's markers, raised and lowered letters and the running header given after the body
// text), and the boxes of the letters, given with the text (as the text layer does) or read later. No window: the
// selection as the view hands it the mouse's places.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "app/windows/views/pdf_page_texts.h"
#include "app/windows/views/pdf_text_selection.h"

namespace dorvant {
namespace {

// A page as the library gives it: its text, the areas of its runs, the boxes of its letters.
struct TLaidOutPage {
    QString text;
    std::vector<QRectF> runs;
    std::vector<std::optional<QRectF>> boxes;

    // Adds a line of text (and its line break) with its letters `advance` points apart from `x`, each `width` wide,
    // on the band from `top`, `height` high; blanks have no box. Returns the index of its first character.
    int Line(const QString& line, double x, double top, double height, double advance = 6.0, double width = 5.0)
    {
        const auto first = static_cast<int>(text.size());
        Run(line, QPointF(x, top), advance, width, height);
        EndLine();
        return first;
    }
    // Adds a line of pieces, each at its own place (one run each).
    void Pieces(const std::vector<std::pair<QString, QPointF>>& pieces, double height)
    {
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            if (p > 0) {
                text += QLatin1Char(' ');
                boxes.emplace_back(std::nullopt);
            }
            Run(pieces[p].first, pieces[p].second, 4.0, 3.5, height);
        }
        EndLine();
    }
    // Adds one run of letters from the place, `advance` points apart, each `width` wide and `height` high; blanks
    // have no box.
    void Run(const QString& letters, QPointF from, double advance, double width, double height)
    {
        QRectF run;
        for (qsizetype k = 0; k < letters.size(); ++k) {
            text += letters[k];
            if (letters[k].isSpace()) {
                boxes.emplace_back(std::nullopt);
            } else {
                const QRectF box(from.x() + static_cast<double>(k) * advance, from.y(), width, height);
                boxes.emplace_back(box);
                run |= box;
            }
        }
        runs.push_back(run);
    }
    // Ends the line: its break, with no boxes.
    void EndLine()
    {
        text += QStringLiteral("\r\n");
        boxes.emplace_back(std::nullopt);
        boxes.emplace_back(std::nullopt);
    }
    // The middle of the character at the index, or a point on it left or right of its middle.
    QPointF At(int index, double across = 0.0) const
    {
        const QRectF& box = *boxes.at(static_cast<std::size_t>(index));
        return box.center() + QPointF(across * box.width() / 2.0, 0.0);
    }
};

class TPdfTextSelectionTest : public ::testing::Test {
protected:
    TPdfTextSelectionTest()
    {
        // Page 1: the library's order: a heading, a paragraph line, a formula whose subscripts come as a line of
        // their own after it, a list's item whose bullet comes at the end, then the running header and the footer.
        heading_ = first_.Line(QStringLiteral("Заголовок раздела"), 60.0, 100.0, 12.0);
        paragraph_ = first_.Line(QStringLiteral("первая строка текста"), 60.0, 120.0, 10.0);
        formula_ = first_.Line(QStringLiteral("сила E ·I ≤ 0,2·E ·I конец"), 60.0, 140.0, 10.0);
        item_ = first_.Line(QStringLiteral("отчёт о расчёте"), 80.0, 160.0, 10.0);
        // A line ending in a letter with a subscript (R at 144 to 149).
        first_.Line(QStringLiteral("сопротивление R"), 60.0, 180.0, 10.0);
        // A list's item ending in a power of ten (its «10» at 128 to 139).
        first_.Line(QStringLiteral("степень 10"), 80.0, 200.0, 10.0);
        // The subscripts stand lowered, each just right of its letter (E at 90 to 95, I at 108 to 113, E at 156 to 161,
        // I at 174 to 179); two of them just before the next letter, in the room of the blank before them.
        subscripts_ = static_cast<int>(first_.text.size());
        first_.Pieces({{QStringLiteral("b"), {97.0, 144.0}},
                       {QStringLiteral("b"), {114.0, 144.0}},
                       {QStringLiteral("st"), {162.0, 144.0}},
                       {QStringLiteral("s"), {180.0, 144.0}}},
                      7.0);
        bullet_ = static_cast<int>(first_.text.size());
        first_.Pieces({{QStringLiteral("•"), {72.0, 163.5}}}, 3.0);
        first_.Pieces({{QStringLiteral("bt"), {150.0, 184.0}}}, 7.0);
        // The power's item's bullet and its exponent, given as one line of pieces: the exponent raised so far that
        // its middle lies a tenth of a point above its line.
        first_.Pieces({{QStringLiteral("•"), {72.0, 203.5}}, {QStringLiteral("16"), {140.0, 196.4}}}, 7.0);
        first_.Line(QStringLiteral("Руководство"), 300.0, 20.0, 8.0);
        first_.Line(QStringLiteral("Стр. 1 из 3"), 250.0, 800.0, 8.0);
        // Page 2: a line of text and its running header, given last.
        second_text_ = second_.Line(QStringLiteral("вторая страница"), 60.0, 100.0, 10.0);
        second_.Line(QStringLiteral("Руководство"), 300.0, 20.0, 8.0);
        // The texts kept without their boxes, as a document without a text layer has them at first.
        texts_.Clear(3);
        texts_.Store(0, {first_.text, first_.runs, {}});
        texts_.Store(1, {second_.text, second_.runs, {}});
        // Page 3: no text at all.
        texts_.Store(2, TPdfPageLayer{});
    }

    void ReadBoxes()
    {
        texts_.StoreBoxes(0, first_.boxes);
        texts_.StoreBoxes(1, second_.boxes);
    }

    // Drags from a place to another (the pages' boxes read).
    QString Dragged(TPdfPlace from, TPdfPlace to)
    {
        selection_.Press(from, 1);
        selection_.DragTo(to);
        EXPECT_TRUE(selection_.WantedBoxes().empty());
        return selection_.Text();
    }

    TLaidOutPage first_;
    TLaidOutPage second_;
    int heading_ = 0;
    int paragraph_ = 0;
    int formula_ = 0;
    int item_ = 0;
    int subscripts_ = 0;
    int bullet_ = 0;
    int second_text_ = 0;
    TPdfPageTexts texts_;
    TPdfTextSelection selection_{texts_};
};

// With the boxes read, the text is copied in reading order: the subscripts in their letters' places (without the
// blank that kept their room; one ending its line too), the bullets before their items (one given in a line of pieces
// with an exponent raised a little past its line's height, which follows its base), the running header first and the
// footer last; the copy across a page break goes from one page's foot to the next page's head.
TEST_F(TPdfTextSelectionTest, TextIsCopiedInReadingOrder)
{
    ReadBoxes();
    struct TCase {
        const char* what;
        TPdfPlace from;
        TPdfPlace to;
        std::string expected;
    };
    const std::vector<TCase> cases = {
        {"the formula's line", {0, first_.At(formula_, -1.0) - QPointF(3.0, 0.0)},
         {0, first_.At(formula_ + 25, 1.0) + QPointF(20.0, 0.0)}, "сила Eb·Ib ≤ 0,2·Est·Is конец"},
        {"from the paragraph to the item", {0, first_.At(paragraph_, -0.5)}, {0, first_.At(item_ + 14, 0.5)},
         "первая строка текста сила Eb·Ib ≤ 0,2·Est·Is конец • отчёт о расчёте"},
        {"the item to the next page's text", {0, first_.At(item_, -0.5)}, {1, second_.At(second_text_ + 5, 0.5)},
         "отчёт о расчёте сопротивление Rbt • степень 1016 Стр. 1 из 3 Руководство вторая"},
        {"backwards, from the next page up to the heading", {1, second_.At(second_text_ + 5, 0.5)},
         {0, first_.At(heading_ + 10, -0.5)},
         "раздела первая строка текста сила Eb·Ib ≤ 0,2·Est·Is конец • отчёт о расчёте сопротивление Rbt • "
         "степень 1016 Стр. 1 из 3 Руководство вторая"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Dragged(c.from, c.to).toStdString(), c.expected);
    }
    EXPECT_TRUE(selection_.SelectAll());
    EXPECT_EQ(selection_.Text().toStdString(),
              "Руководство Заголовок раздела первая строка текста сила Eb·Ib ≤ 0,2·Est·Is конец • отчёт о расчёте "
              "сопротивление Rbt • степень 1016 Стр. 1 из 3 Руководство вторая страница");
    EXPECT_EQ(selection_.Pages(), std::optional(std::pair(0, 1)));
}

// A press on a list's bullet, or in the gap between it and the text, starts the selection on the item's text, as a
// press on its first letter does.
TEST_F(TPdfTextSelectionTest, APressOnABulletStartsAtTheItemsText)
{
    const QPointF end = first_.At(item_ + 14, 0.5);
    const QPointF on_bullet = first_.At(bullet_);
    const QPointF in_gap(77.0, on_bullet.y());
    const QPointF before_bullet(65.0, on_bullet.y());
    ReadBoxes();
    for (const QPointF press : {on_bullet, in_gap, before_bullet}) {
        SCOPED_TRACE(std::to_string(press.x()));
        EXPECT_EQ(Dragged({0, press}, {0, end}).toStdString(), "отчёт о расчёте");
        // Marked from the first letter: the bullet is not.
        const QList<QRectF> marks = selection_.Marks(0);
        ASSERT_EQ(marks.size(), 1);
        EXPECT_FALSE(marks.front().contains(on_bullet));
        EXPECT_TRUE(marks.front().contains(first_.At(item_)));
    }
}

// A double-click selects the word, a triple-click the line (its bullet left out), once the page's boxes are read
// (asked for until then); on a page with no text nothing is selected, and nothing is asked for.
TEST_F(TPdfTextSelectionTest, AWordALineAndAPageWithNoText)
{
    EXPECT_FALSE(selection_.Press({0, first_.At(paragraph_ + 8)}, 2));
    EXPECT_EQ(selection_.WantedBoxes(), std::vector<int>{0});
    EXPECT_TRUE(selection_.IsEmpty());
    ReadBoxes();
    EXPECT_TRUE(selection_.Resolve());
    EXPECT_EQ(selection_.Text().toStdString(), "строка");
    EXPECT_TRUE(selection_.Press({0, first_.At(item_ + 8)}, 3));
    EXPECT_EQ(selection_.Text().toStdString(), "отчёт о расчёте");
    EXPECT_TRUE(selection_.Press({0, first_.At(formula_ + 2)}, 3));
    EXPECT_EQ(selection_.Text().toStdString(), "сила Eb·Ib ≤ 0,2·Est·Is конец");
    // A press drops the selection.
    EXPECT_TRUE(selection_.Press({0, first_.At(paragraph_)}, 1));
    EXPECT_TRUE(selection_.IsEmpty());
    EXPECT_TRUE(selection_.Text().isEmpty());

    for (const int clicks : {1, 2, 3}) {
        SCOPED_TRACE(clicks);
        selection_.Press({2, QPointF(100.0, 100.0)}, clicks);
        selection_.DragTo({2, QPointF(400.0, 600.0)});
        EXPECT_TRUE(selection_.IsEmpty());
        EXPECT_TRUE(selection_.WantedBoxes().empty());
        EXPECT_FALSE(selection_.Resolve());
        EXPECT_FALSE(selection_.Resolve());
    }
    // A drag across it selects the page before it to its end (its running header read first).
    EXPECT_EQ(Dragged({1, second_.At(second_text_ + 7, -0.5)}, {2, QPointF(10.0, 10.0)}).toStdString(),
              "страница");
}

// Until a page's boxes are read (a document without a text layer), a drag, a word, a Shift+click and Ctrl+A select
// nothing there and ask for them: nothing is shown that would be copied otherwise than it reads. Once read, each is
// resolved.
TEST_F(TPdfTextSelectionTest, BeforeItsBoxesAreReadAPageHoldsTheSelectionBack)
{
    const TPdfPlace from{1, second_.At(second_text_, -0.5)};
    const TPdfPlace to{1, second_.At(second_text_ + 5, 0.5)};
    selection_.Press(from, 1);
    EXPECT_FALSE(selection_.DragTo(to));
    EXPECT_TRUE(selection_.IsEmpty());
    EXPECT_EQ(selection_.WantedBoxes(), std::vector<int>{1});
    EXPECT_FALSE(selection_.SelectAll());
    EXPECT_TRUE(selection_.IsEmpty());
    EXPECT_EQ(selection_.WantedBoxes(), (std::vector<int>{0, 1}));
    // A drag across a page whose boxes are read to one whose boxes are not waits for the second.
    texts_.StoreBoxes(0, first_.boxes);
    selection_.Press({0, first_.At(item_, -0.5)}, 1);
    EXPECT_FALSE(selection_.DragTo(to));
    EXPECT_TRUE(selection_.IsEmpty());
    EXPECT_EQ(selection_.WantedBoxes(), std::vector<int>{1});
    // A Shift+click there after a word waits likewise, then extends the word to it.
    selection_.Press({0, first_.At(item_ + 8)}, 2);
    EXPECT_EQ(selection_.Text().toStdString(), "расчёте");
    EXPECT_FALSE(selection_.Extend(to));
    EXPECT_EQ(selection_.WantedBoxes(), std::vector<int>{1});
    texts_.StoreBoxes(1, second_.boxes);
    EXPECT_TRUE(selection_.Resolve());
    EXPECT_TRUE(selection_.WantedBoxes().empty());
    EXPECT_EQ(selection_.Text().toStdString(),
              "расчёте сопротивление Rbt • степень 1016 Стр. 1 из 3 Руководство вторая");
    ASSERT_EQ(selection_.Marks(1).size(), 2);
    EXPECT_EQ(selection_.Marks(1).back(), QRectF(60.0, 100.0, 35.0, 10.0));
}

// A Shift+click extends the selection to the click, whatever made it: from where a drag started, from the far end
// of a word, a line or every page's text (the click before it: from its end); a drag from the Shift+click goes on
// extending it. Without a selection it is a press.
TEST_F(TPdfTextSelectionTest, AShiftClickExtendsTheSelection)
{
    ReadBoxes();
    const TPdfPlace word{0, first_.At(paragraph_ + 8)};        // «строка»
    const TPdfPlace before_word{0, first_.At(paragraph_, -0.5)};  // before «первая»
    const TPdfPlace in_item{0, first_.At(item_ + 4, 0.5)};     // after «отчёт»
    const TPdfPlace next_page{1, second_.At(second_text_ + 5, 0.5)};
    struct TCase {
        const char* what;
        int clicks;  // the first gesture: a drag from the paragraph's start (1), a word (2), a line (3), Ctrl+A (0)
        TPdfPlace extended_to;
        std::string expected;
    };
    const std::vector<TCase> cases = {
        {"a drag, extended", 1, in_item, "первая строка текста сила Eb·Ib ≤ 0,2·Est·Is конец • отчёт"},
        {"a word, extended forward", 2, in_item, "строка текста сила Eb·Ib ≤ 0,2·Est·Is конец • отчёт"},
        {"a word, extended backward", 2, before_word, "первая строка"},
        {"a line, extended to the next page", 3, next_page,
         "первая строка текста сила Eb·Ib ≤ 0,2·Est·Is конец • отчёт о расчёте сопротивление Rbt • степень 1016 "
         "Стр. 1 из 3 Руководство вторая"},
        {"every page, extended", 0, in_item,
         "Руководство Заголовок раздела первая строка текста сила Eb·Ib ≤ 0,2·Est·Is конец • отчёт"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.clicks == 0) {
            selection_.SelectAll();
        } else if (c.clicks == 1) {
            selection_.Press(before_word, 1);
            selection_.DragTo({0, first_.At(paragraph_ + 12, 0.5)});
        } else {
            selection_.Press(word, c.clicks);
        }
        ASSERT_FALSE(selection_.IsEmpty());
        EXPECT_TRUE(selection_.Extend(c.extended_to));
        EXPECT_EQ(selection_.Text().toStdString(), c.expected);
    }
    // A drag on from the Shift+click extends the selection on.
    selection_.Press(word, 2);
    selection_.Extend(in_item);
    EXPECT_TRUE(selection_.DragTo({0, first_.At(item_ + 14, 0.5)}));
    EXPECT_EQ(selection_.Text().toStdString(), "строка текста сила Eb·Ib ≤ 0,2·Est·Is конец • отчёт о расчёте");
    // Without a selection, a Shift+click is a press: nothing selected, and a drag from it selects.
    selection_.Clear();
    selection_.Extend(before_word);
    EXPECT_TRUE(selection_.IsEmpty());
    selection_.DragTo({0, first_.At(paragraph_ + 5, 0.5)});
    EXPECT_EQ(selection_.Text().toStdString(), "первая");
}

}  // namespace
}  // namespace dorvant

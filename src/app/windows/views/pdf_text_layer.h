#pragma once
// The text layer of a PDF document: each page's text as the toolkit's PDF library gives it (its selection of the
// whole page, indexed as the library indexes it), the areas of the page's runs of text, and the box of each of its
// letters. The library gives a letter's box only through a search (one search of each kind of letter on a page:
// some tenths of a second a page, a minute for the user manual), so the manual's layer is read when the manual is
// built, by this same code, and kept beside it ("<manual>.pdf.textlayer"): the help window has every page's letters
// and boxes at hand from the moment it shows the manual. A layer names the file it was read from (a digest of its
// bytes); a layer of another file, or one that cannot be read whole, is not taken, and the pages are read in the
// reading thread instead.
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPdfDocument;

namespace dorvant {

// What a PDF file's text layer is named beside it: the file's name with this added.
inline constexpr char kTextLayerSuffix[] = ".textlayer";

// A page's text, the areas of its runs of text (points from the page's top-left corner, in the order of the text),
// and the box of each character of the text that has one (by character; empty while they are not read).
struct TPdfPageLayer {
    QString text;
    std::vector<QRectF> runs;
    std::vector<std::optional<QRectF>> boxes;

    bool operator==(const TPdfPageLayer&) const = default;
};

// The page's text and runs, as the library's selection of the whole page gives them (some milliseconds); no boxes.
TPdfPageLayer ReadPageText(QPdfDocument& document, int page);

// The reading of the boxes of a page's letters, a kind of letter at a time: each step is one search of the page
// (some milliseconds, tens on a dense page), so that a reading thread can draw a page between two steps. A letter
// gets its box only when the search finds as many letters of its kind as the text holds (then the n-th place found
// is the n-th letter of that kind in the text); a character that needs no box (a blank, a line break, a soft
// hyphen) has none.
class TPdfLetterBoxesReading {
public:
    TPdfLetterBoxesReading(int page, const QString& text);
    int Page() const { return page_; }
    // One kind of letter searched for. Whether every kind has been.
    bool Step(QPdfDocument& document);
    bool Done() const { return letters_.empty(); }
    // The boxes read, by character of the text.
    const std::vector<std::optional<QRectF>>& Boxes() const { return boxes_; }

private:
    int page_ = 0;
    QString text_;
    std::vector<QChar> letters_;  // the kinds of letters still to search for (case folded)
    std::vector<std::optional<QRectF>> boxes_;
};

// The page's text, runs and letters' boxes, read whole.
TPdfPageLayer ReadPageLayer(QPdfDocument& document, int page);

// The digest that names a PDF file in a layer read from it: SHA-256 of the file's bytes.
QByteArray PdfFileDigest(const QByteArray& file);

// The pages of a layer read from a file with the digest, of so many pages in all, each with its page number (from
// 0): a layer's file holds them all, in page order; a part of one, written by a reading of some of the pages,
// holds those.
struct TPdfTextLayer {
    QByteArray digest;
    int page_count = 0;
    std::vector<std::pair<int, TPdfPageLayer>> pages;

    bool operator==(const TPdfTextLayer&) const = default;
};

// The layer as bytes (compressed), and back. Reading checks everything it reads (the mark and version, the counts
// and page numbers, a box for each character, finite numbers) and takes nothing from bytes that fail a check.
QByteArray WriteTextLayer(const TPdfTextLayer& layer);
std::optional<TPdfTextLayer> ReadTextLayer(const QByteArray& bytes);

// A whole layer of the file (its bytes): every page of the file once, in page order, with its boxes; the pages'
// layers by page, or nothing when the layer is of another file or not whole.
std::optional<std::vector<TPdfPageLayer>> LayerOfFile(const QByteArray& layer_bytes, const QByteArray& file);

}  // namespace dorvant

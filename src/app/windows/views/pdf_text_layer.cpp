#include "app/windows/views/pdf_text_layer.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QtEndian>
#include <QIODevice>
#include <QList>
#include <QPdfDocument>
#include <QPdfLink>
#include <QPdfSearchModel>
#include <QPdfSelection>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <atomic>
#include <cmath>
#include <set>
#include <utility>

#include <zlib.h>

#include "app/windows/views/pdf_page_texts.h"

namespace dorvant {
namespace {

// The layer's bytes packed: their count (4 bytes, most significant first), then the bytes as zlib packs them (a
// layer of some megabytes takes one fifth of that). Unpacking takes nothing from bytes that zlib finds damaged, and
// says nothing about them (the toolkit's own unpacking writes a warning).
QByteArray Pack(const QByteArray& bytes)
{
    const auto size = static_cast<uLong>(bytes.size());
    uLongf packed_size = compressBound(size);
    QByteArray packed(static_cast<qsizetype>(4 + packed_size), '\0');
    for (int k = 0; k < 4; ++k) {
        packed[k] = static_cast<char>((size >> (8 * (3 - k))) & 0xFFU);
    }
    if (compress2(reinterpret_cast<Bytef*>(packed.data() + 4), &packed_size,
                  reinterpret_cast<const Bytef*>(bytes.constData()), size, Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    packed.resize(static_cast<qsizetype>(4 + packed_size));
    return packed;
}

std::optional<QByteArray> Unpack(const QByteArray& packed, quint32 most)
{
    if (packed.size() < 4) {
        return std::nullopt;
    }
    quint32 size = 0;
    for (int k = 0; k < 4; ++k) {
        size = (size << 8) | static_cast<quint8>(packed[k]);
    }
    if (size > most) {
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    uLongf unpacked = size;
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &unpacked,
                   reinterpret_cast<const Bytef*>(packed.constData() + 4), static_cast<uLong>(packed.size() - 4)) !=
            Z_OK ||
        unpacked != size) {
        return std::nullopt;
    }
    return bytes;
}

// The layer's mark and the version of its layout.
constexpr quint32 kLayerMark = 0x44544c59;  // "DTLY"
constexpr quint32 kLayerVersion = 1;
// The most bytes a layer may unpack to: the user manual's takes some megabytes.
constexpr quint32 kMostLayerBytes = 256U * 1024U * 1024U;
// A rectangle in the layer: its left, top, width and height, each 8 bytes (least significant first); a character
// without a box has four numbers that are no numbers (NaN) in its place.
constexpr qsizetype kRectBytes = 4 * 8;

// The rectangles as one block of numbers, and back: some hundred thousand boxes are read in some milliseconds, where
// reading them number by number took a tenth of a second.
void PutRect(char* at, const std::optional<QRectF>& area)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    const std::array<double, 4> numbers = area ? std::array{area->x(), area->y(), area->width(), area->height()}
                                               : std::array{none, none, none, none};
    for (const double number : numbers) {
        qToLittleEndian(std::bit_cast<quint64>(number), at);
        at += 8;
    }
}

QByteArray RectsBlock(const std::vector<std::optional<QRectF>>& areas)
{
    QByteArray block(static_cast<qsizetype>(areas.size()) * kRectBytes, Qt::Uninitialized);
    for (std::size_t k = 0; k < areas.size(); ++k) {
        PutRect(block.data() + static_cast<qsizetype>(k) * kRectBytes, areas[k]);
    }
    return block;
}

// The rectangles of a block, each a box or none (none: four NaN); nothing when the block is not whole rectangles, or
// a rectangle's numbers are partly numbers, or infinite.
std::optional<std::vector<std::optional<QRectF>>> RectsOf(const QByteArray& block)
{
    if (block.size() % kRectBytes != 0) {
        return std::nullopt;
    }
    std::vector<std::optional<QRectF>> areas(static_cast<std::size_t>(block.size() / kRectBytes));
    const char* at = block.constData();
    for (std::optional<QRectF>& area : areas) {
        std::array<double, 4> numbers{};
        for (double& number : numbers) {
            number = std::bit_cast<double>(qFromLittleEndian<quint64>(at));
            at += 8;
        }
        const auto finite = std::count_if(numbers.begin(), numbers.end(), [](double n) { return std::isfinite(n); });
        const auto nan = std::count_if(numbers.begin(), numbers.end(), [](double n) { return std::isnan(n); });
        if (finite == 4) {
            area = QRectF(numbers[0], numbers[1], numbers[2], numbers[3]);
        } else if (nan != 4) {
            return std::nullopt;
        }
    }
    return areas;
}

// The library's search writes a warning to the standard error stream for each place found whose letters around it do
// not hold the searched text in the same letter case ("search string "d" not found in context ..."); the searches
// for each kind of letter here (case folded: "d" finds "D" too) meet them on most pages. Those warnings are dropped,
// once for the program: every other message goes on to the handler installed before (the toolkit's own, which
// writes it out).
void DropLibrarySearchWarnings()
{
    static std::atomic<QtMessageHandler> previous{nullptr};
    static const bool installed = [] {
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtWarningMsg && text.startsWith(QLatin1String("search string ")) &&
                text.contains(QLatin1String(" not found in context "))) {
                return;
            }
            if (const QtMessageHandler next = previous.load()) {
                next(type, context, text);
            }
        });
        return true;
    }();
    static_cast<void>(installed);
}

std::optional<TPdfPageLayer> ReadPage(QDataStream& in)
{
    TPdfPageLayer page;
    QByteArray runs;
    QByteArray boxes;
    in >> page.text >> runs >> boxes;
    if (in.status() != QDataStream::Ok) {
        return std::nullopt;
    }
    std::optional<std::vector<std::optional<QRectF>>> run_areas = RectsOf(runs);
    std::optional<std::vector<std::optional<QRectF>>> box_areas = RectsOf(boxes);
    if (!run_areas || !box_areas || box_areas->size() != static_cast<std::size_t>(page.text.size()) ||
        std::any_of(run_areas->begin(), run_areas->end(), [](const auto& run) { return !run.has_value(); })) {
        return std::nullopt;
    }
    for (const std::optional<QRectF>& run : *run_areas) {
        page.runs.push_back(*run);
    }
    page.boxes = std::move(*box_areas);
    return page;
}

}  // namespace

TPdfPageLayer ReadPageText(QPdfDocument& document, int page)
{
    const QPdfSelection all = document.getAllText(page);
    TPdfPageLayer read;
    read.text = all.text();
    for (const QPolygonF& run : all.bounds()) {
        read.runs.push_back(run.boundingRect());
    }
    return read;
}

TPdfLetterBoxesReading::TPdfLetterBoxesReading(int page, const QString& text)
    : page_(page), text_(text), boxes_(static_cast<std::size_t>(text.size()))
{
    DropLibrarySearchWarnings();
    std::set<QChar> kinds;
    for (const QChar c : text_) {
        if (!HasNoBox(c)) {
            kinds.insert(c.toCaseFolded());
        }
    }
    letters_.assign(kinds.begin(), kinds.end());
}

bool TPdfLetterBoxesReading::Step(QPdfDocument& document)
{
    if (letters_.empty()) {
        return true;
    }
    // Every letter of this kind on the page, in the order of the text; taken only when the search finds as many as
    // the text holds. The search model starts a timer at each text searched for, which never fires in a thread
    // without an event loop: the model goes, and its timer with it, once it has given its results.
    const QChar letter = letters_.back();
    letters_.pop_back();
    QPdfSearchModel search;
    search.setDocument(&document);
    search.setSearchString(QString(letter));
    const QList<QPdfLink> found = search.resultsOnPage(page_);
    std::vector<std::size_t> at;
    for (qsizetype i = 0; i < text_.size(); ++i) {
        if (text_[i].toCaseFolded() == letter) {
            at.push_back(static_cast<std::size_t>(i));
        }
    }
    if (static_cast<std::size_t>(found.size()) == at.size()) {
        for (std::size_t k = 0; k < at.size(); ++k) {
            QRectF box;
            for (const QRectF& piece : found[static_cast<qsizetype>(k)].rectangles()) {
                box |= piece;
            }
            boxes_[at[k]] = box;
        }
    }
    return letters_.empty();
}

TPdfPageLayer ReadPageLayer(QPdfDocument& document, int page)
{
    TPdfPageLayer read = ReadPageText(document, page);
    TPdfLetterBoxesReading boxes(page, read.text);
    while (!boxes.Step(document)) {
    }
    read.boxes = boxes.Boxes();
    return read;
}

QByteArray PdfFileDigest(const QByteArray& file)
{
    return QCryptographicHash::hash(file, QCryptographicHash::Sha256);
}

QByteArray WriteTextLayer(const TPdfTextLayer& layer)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << kLayerMark << kLayerVersion << layer.digest << static_cast<qint32>(layer.page_count)
            << static_cast<qint32>(layer.pages.size());
        for (const auto& [number, page] : layer.pages) {
            const std::vector<std::optional<QRectF>> runs(page.runs.begin(), page.runs.end());
            out << static_cast<qint32>(number) << page.text << RectsBlock(runs) << RectsBlock(page.boxes);
        }
    }
    return Pack(bytes);
}

std::optional<TPdfTextLayer> ReadTextLayer(const QByteArray& packed)
{
    // A size past any layer's is refused before anything is unpacked.
    const std::optional<QByteArray> bytes = Unpack(packed, kMostLayerBytes);
    if (!bytes) {
        return std::nullopt;
    }
    QDataStream in(*bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 mark = 0;
    quint32 version = 0;
    TPdfTextLayer layer;
    qint32 page_count = -1;
    in >> mark >> version;
    if (in.status() != QDataStream::Ok || mark != kLayerMark || version != kLayerVersion) {
        return std::nullopt;
    }
    qint32 records = -1;
    in >> layer.digest >> page_count >> records;
    if (in.status() != QDataStream::Ok || page_count < 0 || records < 0 || records > page_count) {
        return std::nullopt;
    }
    layer.page_count = page_count;
    for (qint32 record = 0; record < records; ++record) {
        qint32 number = -1;
        in >> number;
        if (in.status() != QDataStream::Ok || number < 0 || number >= page_count ||
            (!layer.pages.empty() && number <= layer.pages.back().first)) {
            return std::nullopt;
        }
        std::optional<TPdfPageLayer> page = ReadPage(in);
        if (!page) {
            return std::nullopt;
        }
        layer.pages.emplace_back(number, std::move(*page));
    }
    if (!in.atEnd()) {
        return std::nullopt;
    }
    return layer;
}

std::optional<std::vector<TPdfPageLayer>> LayerOfFile(const QByteArray& layer_bytes, const QByteArray& file)
{
    if (layer_bytes.isEmpty()) {
        return std::nullopt;
    }
    std::optional<TPdfTextLayer> layer = ReadTextLayer(layer_bytes);
    // Every page, in order (the pages' numbers rise, so as many as the file's pages are all of them).
    if (!layer || layer->digest != PdfFileDigest(file) ||
        static_cast<int>(layer->pages.size()) != layer->page_count) {
        return std::nullopt;
    }
    std::vector<TPdfPageLayer> pages;
    pages.reserve(layer->pages.size());
    for (auto& [number, page] : layer->pages) {
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace dorvant

// The text layer of a PDF file: read from a small file written here (its pages' texts and letters' boxes), kept as
// bytes and read back only when whole and of the same file; damaged bytes give nothing and never a fault; the build's
// reading program writes the layer of a file, or nothing when the file cannot be read.
#include <QCoreApplication>
#include <QFile>
#include <QPdfDocument>
#include <QProcess>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/windows/support/help_test_support.h"
#include "app/windows/views/pdf_page_texts.h"
#include "app/windows/views/pdf_text_layer.h"
#include "support/scratch_folder.h"

namespace dorvant {
namespace {

class TPdfTextLayerTest : public ::testing::Test {
protected:
    TPdfTextLayerTest()
    {
        // Two pages of text, the second with a line below another.
        file_ = scratch_.Path() / "small.pdf";
        WriteSmallPdf(file_,
                      {{{QPointF(400.0, 800.0), QStringLiteral("Балка пролётом 12 м")}},
                       {{QPointF(400.0, 800.0), QStringLiteral("Упоры SDx22x75")},
                        {QPointF(400.0, 1200.0), QStringLiteral("шаг 200 мм")}}},
                      14);
        QFile file(QString::fromStdString(file_.string()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        bytes_ = file.readAll();
        document_.load(QString::fromStdString(file_.string()));
        EXPECT_EQ(document_.pageCount(), 2);
    }

    TPdfTextLayer Layer()
    {
        TPdfTextLayer layer{PdfFileDigest(bytes_), document_.pageCount(), {}};
        for (int page = 0; page < document_.pageCount(); ++page) {
            layer.pages.emplace_back(page, ReadPageLayer(document_, page));
        }
        return layer;
    }

    TScratchFolder scratch_;
    std::filesystem::path file_;
    QByteArray bytes_;
    QPdfDocument document_;
};

// Every letter of a page has its box, within the page's runs of text and on the letter as the library places it;
// blanks and line breaks have none. The layer read back is the layer written, and it is taken for its own file only,
// whole.
TEST_F(TPdfTextLayerTest, APagesLettersAreReadAndKeptForTheirOwnFile)
{
    const TPdfTextLayer layer = Layer();
    const TPdfPageLayer& second = layer.pages[1].second;
    ASSERT_EQ(second.boxes.size(), static_cast<std::size_t>(second.text.size()));
    EXPECT_TRUE(second.text.contains(QStringLiteral("SDx22x75")));
    QRectF runs;
    for (const QRectF& run : second.runs) {
        runs |= run;
    }
    for (qsizetype i = 0; i < second.text.size(); ++i) {
        SCOPED_TRACE(i);
        const std::optional<QRectF>& box = second.boxes[static_cast<std::size_t>(i)];
        EXPECT_EQ(box.has_value(), !HasNoBox(second.text[i]));
        if (box) {
            EXPECT_TRUE(runs.adjusted(-0.5, -0.5, 0.5, 0.5).contains(*box));
            const QRectF library = document_.getSelectionAtIndex(1, static_cast<int>(i), 1).boundingRectangle();
            EXPECT_NEAR(box->center().x(), library.center().x(), 0.5);
            EXPECT_NEAR(box->center().y(), library.center().y(), 0.5);
        }
    }

    const QByteArray written = WriteTextLayer(layer);
    EXPECT_EQ(ReadTextLayer(written), layer);
    const std::optional<std::vector<TPdfPageLayer>> pages = LayerOfFile(written, bytes_);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->at(0), layer.pages[0].second);
    EXPECT_EQ(pages->at(1), layer.pages[1].second);

    struct TCase {
        const char* what;
        QByteArray layer;
        QByteArray file;
    };
    TPdfTextLayer part = layer;
    part.pages.pop_back();
    TPdfTextLayer without_boxes = layer;
    without_boxes.pages[0].second.boxes.clear();
    const std::vector<TCase> cases = {
        {"another file", written, bytes_ + QByteArrayLiteral("\n%changed\n")},
        {"a part of the pages", WriteTextLayer(part), bytes_},
        {"a page without its boxes", WriteTextLayer(without_boxes), bytes_},
        {"no layer", QByteArray(), bytes_},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(LayerOfFile(c.layer, c.file));
    }
}

// A layer cut short at any length, with any byte changed, or packed with a size past any layer's gives nothing (or, a
// changed byte that zlib and the checks let through, a layer of whole pages); one holding a number that is not a
// number is refused.
TEST_F(TPdfTextLayerTest, DamagedBytesGiveNothing)
{
    const TPdfTextLayer layer = Layer();
    const QByteArray written = WriteTextLayer(layer);
    for (qsizetype size = 0; size < written.size(); ++size) {
        EXPECT_FALSE(ReadTextLayer(written.left(size))) << size;
    }
    for (qsizetype at = 0; at < written.size(); ++at) {
        QByteArray changed = written;
        changed[at] = static_cast<char>(changed[at] ^ 0x5A);
        if (const std::optional<TPdfTextLayer> read = ReadTextLayer(changed)) {
            for (const auto& [page, page_layer] : read->pages) {
                EXPECT_EQ(page_layer.boxes.size(), static_cast<std::size_t>(page_layer.text.size())) << at;
            }
        }
    }
    QByteArray too_large = written;
    too_large[0] = '\x7F';
    EXPECT_FALSE(ReadTextLayer(too_large));

    TPdfTextLayer not_a_number = layer;
    not_a_number.pages[0].second.runs.front().setWidth(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(ReadTextLayer(WriteTextLayer(not_a_number)));
}

// The build's reading program writes the layer of a file, read by processes of its own, the same as the pages read
// here; for a file it cannot read it fails and writes nothing.
TEST_F(TPdfTextLayerTest, TheReadingProgramWritesTheLayerOrNothing)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/dorvant_text_layer");
    const auto run = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
        QProcess reading;
        reading.start(program, {QString::fromStdString(from.string()), QString::fromStdString(to.string())});
        EXPECT_TRUE(reading.waitForFinished(120000));
        return reading.exitStatus() == QProcess::NormalExit ? reading.exitCode() : -1;
    };
    const std::filesystem::path layer_path = scratch_.Path() / "small.pdf.textlayer";
    ASSERT_EQ(run(file_, layer_path), 0);
    QFile layer_file(QString::fromStdString(layer_path.string()));
    ASSERT_TRUE(layer_file.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadTextLayer(layer_file.readAll()), Layer());

    const std::filesystem::path missing_layer = scratch_.Path() / "missing.pdf.textlayer";
    EXPECT_NE(run(scratch_.Path() / "missing.pdf", missing_layer), 0);
    EXPECT_FALSE(std::filesystem::exists(missing_layer));
}

}  // namespace
}  // namespace dorvant

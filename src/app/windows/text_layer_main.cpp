// Reads the text layer of a PDF file (its pages' texts and the boxes of their letters, see pdf_text_layer.h) and writes
// it beside the file, as the build does for the user manual:
//
//   dorvant_text_layer <file.pdf> <layer>
//
// The toolkit's PDF library does one thing at a time in a process, and a page's letters take some tenths of a second:
// the pages are read by as many processes of this program as the machine has cores, each reading every n-th page
// (`--pages <first> <step> <file.pdf>`, writing what it read to its standard output), and the layer is written
// whole once all have, through a temporary file, so that a failed reading leaves no layer. Exit status 0 when the
// layer is written.
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPdfDocument>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/windows/views/pdf_text_layer.h"

namespace {

using dorvant::TPdfPageLayer;
using dorvant::TPdfTextLayer;

void Fail(const QString& text)
{
    std::fputs(qPrintable(QStringLiteral("dorvant_text_layer: ") + text + QLatin1Char('\n')), stderr);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads every step-th page from the first and writes them as a part of a layer on the standard output.
int ReadPages(int first, int step, const QString& path)
{
    const QByteArray bytes = ReadFile(path);
    QPdfDocument document;
    if (first < 0 || step < 1 || document.load(path) != QPdfDocument::Error::None) {
        Fail(QStringLiteral("cannot read ") + path);
        return 1;
    }
    TPdfTextLayer part{dorvant::PdfFileDigest(bytes), document.pageCount(), {}};
    for (int page = first; page < document.pageCount(); page += step) {
        part.pages.emplace_back(page, dorvant::ReadPageLayer(document, page));
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(dorvant::WriteTextLayer(part)) < 0 || !out.flush()) {
        Fail(QStringLiteral("cannot write the pages read"));
        return 1;
    }
    return 0;
}

// Reads the whole layer in parallel processes and writes it.
int WriteLayer(const QString& path, const QString& layer_path)
{
    const QByteArray bytes = ReadFile(path);
    QPdfDocument document;
    if (bytes.isEmpty() || document.load(path) != QPdfDocument::Error::None) {
        Fail(QStringLiteral("cannot read ") + path);
        return 1;
    }
    const int pages = document.pageCount();
    document.close();
    const int processes = std::clamp(QThread::idealThreadCount(), 1, std::max(pages, 1));
    std::vector<std::unique_ptr<QProcess>> readers;
    std::vector<QByteArray> outputs(static_cast<std::size_t>(processes));
    QEventLoop loop;
    int running = processes;
    for (int first = 0; first < processes; ++first) {
        auto reader = std::make_unique<QProcess>();
        reader->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcess* const process = reader.get();
        QByteArray& output = outputs[static_cast<std::size_t>(first)];
        QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                         [process, &output] { output += process->readAllStandardOutput(); });
        QObject::connect(process, &QProcess::finished, process, [&running, &loop] {
            if (--running == 0) {
                loop.quit();
            }
        });
        QObject::connect(process, &QProcess::errorOccurred, process, [&running, &loop](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart && --running == 0) {
                loop.quit();
            }
        });
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--pages"), QString::number(first), QString::number(processes), path});
        readers.push_back(std::move(reader));
    }
    loop.exec();

    std::map<int, TPdfPageLayer> read;
    for (std::size_t k = 0; k < readers.size(); ++k) {
        QProcess& process = *readers[k];
        outputs[k] += process.readAllStandardOutput();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            Fail(QStringLiteral("a reading process failed"));
            return 1;
        }
        std::optional<TPdfTextLayer> part = dorvant::ReadTextLayer(outputs[k]);
        if (!part || part->page_count != pages) {
            Fail(QStringLiteral("a reading process wrote no pages"));
            return 1;
        }
        for (auto& [page, layer] : part->pages) {
            read[page] = std::move(layer);
        }
    }
    if (static_cast<int>(read.size()) != pages) {
        Fail(QStringLiteral("not every page was read"));
        return 1;
    }
    TPdfTextLayer layer{dorvant::PdfFileDigest(bytes), pages, {}};
    for (auto& [page, page_layer] : read) {
        layer.pages.emplace_back(page, std::move(page_layer));
    }
    QSaveFile out(layer_path);
    if (!out.open(QIODevice::WriteOnly) || out.write(dorvant::WriteTextLayer(layer)) < 0 || !out.commit()) {
        Fail(QStringLiteral("cannot write ") + layer_path);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--pages")) {
        bool first_read = false;
        bool step_read = false;
        const int first = arguments[2].toInt(&first_read);
        const int step = arguments[3].toInt(&step_read);
        return first_read && step_read ? ReadPages(first, step, arguments[4]) : 2;
    }
    if (arguments.size() == 3) {
        return WriteLayer(arguments[1], arguments[2]);
    }
    Fail(QStringLiteral("usage: dorvant_text_layer <file.pdf> <layer>"));
    return 2;
}

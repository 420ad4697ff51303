#include "model/model_file.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/file_writing.h"

namespace dorvant {

namespace {

std::string PathText(const std::filesystem::path& path)
{
    return "«" + path.string() + "»";
}

[[noreturn]] void FailWrite(const std::filesystem::path& path, const std::string& reason)
{
    throw TModelFileError(0, "Не удалось записать файл модели " + PathText(path) + ": " + reason + ".");
}

}  // namespace

std::string ModelFileText(const TModelRecords& records)
{
    std::ostringstream out;
    WriteMainCntrlsState(records.main, out);
    WriteSteelSectionCntrlsState(records.steel_section, out);
    WriteConcreteCntrlsState(records.concrete, out);
    WriteRebarCntrlsState(records.rebar, out);
    WriteStudCntrlsState(records.studs, out);
    WriteSteelCntrlsState(records.steel, out);
    return out.str();
}

TModelRecords ReadModelFile(std::istream& in)
{
    TModelTextReader reader(in);
    TModelRecords records;
    ReadMainCntrlsState(records.main, reader);
    ReadSteelSectionCntrlsState(records.steel_section, reader);
    ReadConcreteCntrlsState(records.concrete, reader, records.main.code);
    ReadRebarCntrlsState(records.rebar, reader);
    ReadStudCntrlsState(records.studs, reader);
    ReadSteelCntrlsState(records.steel, reader);
    return records;
}

TModelRecords ReadModelFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw TModelFileError(0, "Не удалось открыть файл модели " + PathText(path) + ".");
    }
    return ReadModelFile(in);
}

void WriteModelFile(const std::filesystem::path& path, const TModelRecords& records)
{
    const std::string text = ModelFileText(records);
    // A file that would not read back is never written: the user would lose the model on opening it.
    {
        std::istringstream check(text);
        try {
            ReadModelFile(check);
        } catch (const TModelFileError& error) {
            FailWrite(path, std::string("данные модели не прошли проверку (") + error.what() + ")");
        }
    }

    if (const std::error_code error = WriteFileWhole(path, text, WriteMode::replace)) {
        FailWrite(path, error.message());
    }
}

}  // namespace dorvant

// SPDX-License-Identifier: MIT
#include "files/doc_file.h"

#include "files/data_file_format.h"
#include "files/data_file_reader.h"
#include "files/file_name.h"
#include "files/whole_file.h"
#include "model/document.h"
#include "model/fixed_text.h"
#include "model/key_codes.h"
#include "model/text_ids.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace
{

constexpr std::string_view kFallbackDefaultsName = "ZR-40_0.dat";

QString toQt(const std::string& path)
{
    return fileNameText(path);
}

bool exists(const QString& path)
{
    struct stat status {
    };
    return ::lstat(fileNameBytes(path).constData(), &status) == 0;
}

// The older form keeps its records beside the header: name.dat -> name.fre.
QString companionPath(const QString& path)
{
    return path.chopped(std::min<qsizetype>(3, path.size())) + "fre";
}

void stampIdentity(DocHead& head, const Document& document)
{
    head.DocRegion = document.radio.RegionCode;
    head.DocId = padded(cleanText(document.radio.RadioId), kRadioIdLength);
}

void fillPKeyStore(Document& document, const ChannelTable& channels)
{
    for (const FreData& record : channels.inUse()) {
        const int key = record.ChNo - channel::kFirstPKey;
        if (key >= 0 && key < kPKeyCount)
            document.pKeyStore.at(static_cast<std::size_t>(key)) = record;
    }
}

FileResult loadFallbackHeader(Document& document, const std::string& programFolder)
{
    const QString path
        = QDir(toQt(programFolder)).filePath("Init/" + QString::fromUtf8(kFallbackDefaultsName));
    const FileBytes file = readFileStart(path, static_cast<qint64>(datafile::kHeaderSize));
    ParsedDataFile parsed;
    parsed.result = file.result;
    if (file.result.ok)
        parsed = parseHeaderOnly(file.span());
    if (!parsed.result.ok) {
        takeSavedDoc(document);
        return parsed.result;
    }
    stampIdentity(parsed.doc.head, document);
    document.saved = parsed.doc;
    applySavedDoc(document);
    document.channels.appendDefaultChannels();
    takeSavedDoc(document);
    return parsed.result;
}

} // namespace

FileResult saveDocFile(Document& document)
{
    stampIdentity(document.head, document);
    const auto records = document.channels.inUse();
    if (const std::string reason = unwritableReason(document.head, records); !reason.empty())
        return FileResult::failure(TextId::FileFailure, reason);

    const std::vector<uint8_t> bytes = encodeDataFile(document.head, records);
    if (FileResult written = writeWholeFile(toQt(document.docPath), bytes); !written.ok)
        return written;
    takeSavedDoc(document);
    document.docUntitled = false;
    return FileResult::success();
}

FileResult openDocFile(
    Document& document, const std::string& path, const std::string& expectedRadioId)
{
    const QString filePath = toQt(path);
    const FileBytes file = readFileStart(filePath, static_cast<qint64>(datafile::kMaxFileSize));
    if (!file.result.ok)
        return file.result;

    // A header alone is the older form only when its records lie beside it
    // in the companion file. Without one it is a file of the current form,
    // cut short unless it announces no records.
    ParsedDataFile parsed;
    const bool headerOnly = file.bytes.size() == static_cast<qsizetype>(datafile::kHeaderSize);
    if (headerOnly && exists(companionPath(filePath))) {
        const FileBytes companion
            = readFileStart(companionPath(filePath), static_cast<qint64>(datafile::kMaxFileSize));
        if (!companion.result.ok)
            return companion.result;
        parsed = parseOlderDataFile(file.span(), companion.span(), expectedRadioId);
    } else {
        parsed = parseDataFile(file.span(), expectedRadioId);
    }
    if (!parsed.result.ok)
        return parsed.result;

    document.saved = std::move(parsed.doc);
    applySavedDoc(document);
    document.radio.ModelName = getModelName(document.radio.RadioId);
    document.docPath = path;
    document.docUntitled = false;
    return parsed.result;
}

std::string defaultFilePath(const Document& document, const std::string& programFolder)
{
    const std::string name
        = document.radio.ModelName + "_" + std::to_string(document.radio.RegionCode) + ".dat";
    return QDir(toQt(programFolder)).filePath("Init/" + toQt(name)).toStdString();
}

FileResult loadDefaultFile(Document& document, const std::string& programFolder)
{
    const QString path = toQt(defaultFilePath(document, programFolder));
    if (!QFileInfo::exists(path))
        return loadFallbackHeader(document, programFolder);

    const FileBytes file = readFileStart(path, static_cast<qint64>(datafile::kMaxFileSize));
    ParsedDataFile parsed;
    parsed.result = file.result;
    if (file.result.ok)
        parsed = parseDataFile(file.span(), std::nullopt);
    if (!parsed.result.ok) {
        takeSavedDoc(document);
        return parsed.result;
    }
    stampIdentity(parsed.doc.head, document);
    fillPKeyStore(document, parsed.doc.channels);
    document.saved = std::move(parsed.doc);
    applySavedDoc(document);
    return parsed.result;
}

FileResult newDocument(Document& document, const std::string& programFolder)
{
    document.resetToBuiltInDefaults();
    return loadDefaultFile(document, programFolder);
}

// SPDX-License-Identifier: MIT
#pragma once

#include "files/data_file_format.h"
#include "files/doc_file.h"
#include "model/document.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Little-endian patches of file bytes, for damaging good files.
inline void putI16(std::vector<uint8_t>& bytes, std::size_t offset, int value)
{
    bytes.at(offset) = static_cast<uint8_t>(value & 0xFF);
    bytes.at(offset + 1) = static_cast<uint8_t>((value >> 8) & 0xFF);
}

inline void putF64(std::vector<uint8_t>& bytes, std::size_t offset, double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i)
        bytes.at(offset + i) = static_cast<uint8_t>(bits >> (8 * i));
}

inline std::size_t recordAt(int index)
{
    return datafile::kHeaderSize + datafile::kRecordSize * static_cast<std::size_t>(index);
}

// Shared set-up of the data file tests: a temporary folder and whole-file
// reads and writes.
class DataFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    std::string path(const QString& name) const { return dir.filePath(name).toStdString(); }

    static std::vector<uint8_t> readBytes(const std::string& filePath)
    {
        QFile file(QString::fromStdString(filePath));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        return { bytes.begin(), bytes.end() };
    }

    static void writeBytes(const std::string& filePath, const std::vector<uint8_t>& bytes)
    {
        QDir().mkpath(QFileInfo(QString::fromStdString(filePath)).absolutePath());
        QFile file(QString::fromStdString(filePath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

    // The file a document is saved as, without touching the document.
    static std::vector<uint8_t> fileOf(const Document& document)
    {
        DocHead head = document.head;
        head.DocId = "K-517   ";
        return encodeDataFile(head, document.channels.inUse());
    }
};

// The parts of a document a refused file must leave as they were.
struct DocumentSnapshot {
    explicit DocumentSnapshot(const Document& document)
        : head(document.head)
        , channels(document.channels)
        , saved(document.saved)
        , docPath(document.docPath)
        , docUntitled(document.docUntitled)
        , modified(isDocModified(document))
        , regionCode(document.radio.RegionCode)
    {
    }

    bool operator==(const DocumentSnapshot& other) const
    {
        return head == other.head && channels == other.channels && saved.head == other.saved.head
            && saved.channels == other.saved.channels && docPath == other.docPath
            && docUntitled == other.docUntitled && modified == other.modified
            && regionCode == other.regionCode;
    }

    DocHead head;
    ChannelTable channels;
    SavedDoc saved;
    std::string docPath;
    bool docUntitled;
    bool modified;
    int16_t regionCode;
};

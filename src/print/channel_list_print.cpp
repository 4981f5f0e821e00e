// SPDX-License-Identifier: MIT
#include "print/channel_list_print.h"

#include "files/channel_row_text.h"
#include "files/language_texts.h"
#include "files/whole_file.h"
#include "model/channel_label.h"
#include "model/document.h"
#include "model/text_ids.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <cmath>
#include <numeric>

namespace
{

// Geometry in points (1/72 inch).
constexpr double kMarginMm = 15.0;
constexpr int kTitleFontSize = 11;
constexpr int kTextFontSize = 8;
constexpr double kTitleHeight = 16.0;
constexpr double kInfoHeight = 14.0;
constexpr double kTitleGap = 6.0;
constexpr double kHeaderRowHeight = 24.0; // two lines of header text
constexpr double kRowHeight = 13.0;
constexpr double kCellPadding = 2.0;

// The printed columns, in the order a programming sheet reads (frequency,
// offset and direction, then the tones), with their shares of the width;
// each is headed as its grid column is.
struct PrintColumn {
    std::optional<ChannelField> field; // none: the channel label
    double weight;

    int headerTextId() const
    {
        return field ? channelColumn(*field).headerTextId : TextId::Channel;
    }
};

constexpr std::array kColumns {
    PrintColumn { std::nullopt, 44 },
    PrintColumn { ChannelField::FreRx, 52 },
    PrintColumn { ChannelField::Shift, 38 },
    PrintColumn { ChannelField::DUP, 40 },
    PrintColumn { ChannelField::SQLType, 40 },
    PrintColumn { ChannelField::EnCTCSS, 38 },
    PrintColumn { ChannelField::DeCTCSS, 38 },
    PrintColumn { ChannelField::EnCDCSS, 34 },
    PrintColumn { ChannelField::DeCDCSS, 34 },
    PrintColumn { ChannelField::Name, 50 },
    PrintColumn { ChannelField::Power, 36 },
    PrintColumn { ChannelField::Banks, 50 },
};

using Row = std::array<QString, kColumns.size()>;

QString fromLatin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<Row> tableRows(
    const Document& document, const LanguageTexts& texts, const std::vector<int>& channelNumbers)
{
    const ChannelItemLists lists = ChannelItemLists::fromTexts(texts);
    std::vector<Row> rows;
    for (const int number : channelNumbers) {
        if (!document.channels.find(number))
            continue;
        const RowTexts shown = channelRowTexts(document, number, lists);
        Row row;
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            const auto& field = kColumns[i].field;
            row[i] = fromLatin1(field ? shown[rowTextIndex(*field)] : channelLabel(number));
        }
        rows.push_back(row);
    }
    return rows;
}

QFont fontOfSize(int size, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // The painter works in points, so a pixel size here is a size in points.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

class PagePainter
{
public:
    PagePainter(
        QPainter& painter, double width, const LanguageTexts& texts, const ChannelListTitle& title)
        : painter_(painter)
        , width_(width)
        , texts_(texts)
        , title_(title)
    {
        const double weights = std::accumulate(kColumns.begin(), kColumns.end(), 0.0,
            [](double sum, const PrintColumn& column) { return sum + column.weight; });
        for (std::size_t i = 0; i < kColumns.size(); ++i)
            widths_[i] = width * kColumns[i].weight / weights;
    }

    void page(
        int number, int count, const std::vector<Row>& rows, std::size_t first, std::size_t last)
    {
        double y = 0.0;
        painter_.setFont(fontOfSize(kTitleFontSize, true));
        painter_.drawText(
            QRectF(0, y, width_, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, title_.fileName);
        y += kTitleHeight;
        painter_.setFont(fontOfSize(kTextFontSize));
        painter_.drawText(QRectF(0, y, width_, kInfoHeight), Qt::AlignLeft | Qt::AlignVCenter,
            title_.modelName + QStringLiteral("   ") + title_.date);
        painter_.drawText(QRectF(0, y, width_, kInfoHeight), Qt::AlignRight | Qt::AlignVCenter,
            fromLatin1(texts_.text(TextId::PageOfPages)).arg(number).arg(count));
        y += kInfoHeight + kTitleGap;

        Row header;
        for (std::size_t i = 0; i < kColumns.size(); ++i)
            header[i] = fromLatin1(texts_.text(kColumns[i].headerTextId()));
        painter_.setFont(fontOfSize(kTextFontSize, true));
        drawRow(header, y, kHeaderRowHeight, Qt::TextWordWrap);
        y += kHeaderRowHeight;
        painter_.drawLine(QPointF(0, y), QPointF(width_, y));

        painter_.setFont(fontOfSize(kTextFontSize));
        for (std::size_t r = first; r < last; ++r) {
            drawRow(rows[r], y, kRowHeight, 0);
            y += kRowHeight;
        }
    }

private:
    void drawRow(const Row& row, double y, double height, int flags)
    {
        double x = 0.0;
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            const QRectF cell(x + kCellPadding, y, widths_[i] - 2 * kCellPadding, height);
            const QString text = (flags & Qt::TextWordWrap)
                ? row[i]
                : painter_.fontMetrics().elidedText(
                    row[i], Qt::ElideRight, static_cast<int>(cell.width()));
            painter_.drawText(cell, static_cast<int>(Qt::AlignCenter) | flags, text);
            x += widths_[i];
        }
    }

    QPainter& painter_;
    double width_;
    const LanguageTexts& texts_;
    const ChannelListTitle& title_;
    std::array<double, kColumns.size()> widths_ {};
};

} // namespace

int channelListRowsPerPage(double pageHeightPoints)
{
    const double table
        = pageHeightPoints - kTitleHeight - kInfoHeight - kTitleGap - kHeaderRowHeight;
    return std::max(1, static_cast<int>(std::floor(table / kRowHeight)));
}

int printChannelList(QPagedPaintDevice& device, const Document& document,
    const LanguageTexts& texts, const std::vector<int>& channelNumbers,
    const ChannelListTitle& title)
{
    const std::vector<Row> rows = tableRows(document, texts, channelNumbers);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const double scale = device.logicalDpiY() / 72.0;
    painter.scale(scale, scale);
    const double width = device.width() / scale;
    const double height = device.height() / scale;
    const auto perPage = static_cast<std::size_t>(channelListRowsPerPage(height));
    const int pages = std::max(1, static_cast<int>((rows.size() + perPage - 1) / perPage));

    PagePainter pagePainter(painter, width, texts, title);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage())
            return 0;
        const std::size_t first = static_cast<std::size_t>(page) * perPage;
        pagePainter.page(page + 1, pages, rows, first, std::min(rows.size(), first + perPage));
    }
    return painter.end() ? pages : 0;
}

FileResult writeChannelListPdf(const QString& path, const Document& document,
    const LanguageTexts& texts, const std::vector<int>& channelNumbers,
    const ChannelListTitle& title, bool letterSize)
{
    // Made in memory, then saved like every other file, so a full disk or
    // an odd target is handled the same way.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(title.fileName);
        writer.setCreator(QStringLiteral("ZR-40 Memory Programmer"));
        writer.setPageLayout(QPageLayout(QPageSize(letterSize ? QPageSize::Letter : QPageSize::A4),
            QPageLayout::Portrait, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
            QPageLayout::Millimeter));
        pages = printChannelList(writer, document, texts, channelNumbers, title);
    }
    if (pages == 0)
        return FileResult::failure(TextId::FileFailure,
            quotedPath(path) + " cannot be written: the pages could not be drawn");
    const QByteArray& bytes = pdf.data();
    return writeWholeFile(path,
        { reinterpret_cast<const uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size()) });
}

std::vector<int> channelRange(int first, int last)
{
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back(number);
    return numbers;
}

// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_row_text.h"

#include "model/fre_data.h"

#include <QAbstractTableModel>
#include <QBrush>

#include <array>

class Document;
struct DocumentChange;

// The channel grid's table: a view of the document's channels. Each cell
// reads the document through the row texts (`channelRowTexts`), kept per
// row until a change reported by showChange() touches that row. Model row
// r - 1 is channel number r; model column c - 1 is grid column c, in the
// order of the column table.
class ChannelGridModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kRows = channel::kCount;
    static constexpr int kColumns = kLastFieldColumn;

    ChannelGridModel(const Document& document, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Grid row and column as the user counts them.
    QString text(int row, int column) const;
    // Whether the row's channel lies in the broadcast band, so the cells it
    // cannot use are greyed.
    bool shaded(int row) const;

    // The rows the change touched read the document again.
    void showChange(const DocumentChange& change);
    // The wording of the list columns changed: every row reads again.
    void setItemLists(const ChannelItemLists& lists);
    const ChannelItemLists& itemLists() const { return lists_; }
    // The colours of inactive and greyed cells, renewed when the desktop
    // palette changes.
    void setShadingBrushes(const QBrush& inactiveBackground, const QBrush& greyText);
    void setHeaderTexts(const std::array<QString, kLastFieldColumn>& texts);
    void setLabels(const std::array<QString, kRows>& labels);

private:
    // What one row shows, made when it is first asked for after a change.
    struct Row {
        std::array<QString, kChannelFieldCount> texts; // by field, as RowTexts
        RowTexts madeFrom; // the texts the cells were converted from
        bool shaded = false;
        bool current = false;
    };

    const Row& row(int number) const;
    void forgetAllRows();

    const Document& document_;
    ChannelItemLists lists_;
    mutable std::array<Row, kRows> rows_;
    std::array<QString, kLastFieldColumn> headers_;
    std::array<QString, kRows> labels_;
    QBrush inactiveBackground_;
    QBrush greyText_;
};

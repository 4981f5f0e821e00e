// SPDX-License-Identifier: MIT
#pragma once

#include "files/channel_row_text.h"

#include "model/fre_data.h"

#include <QAbstractTableModel>
#include <QBrush>

#include <array>
#include <bitset>

// What the channel grid shows: the texts last drawn for each row, the
// header and label texts and each row's broadcast shading. Model row r - 1
// is channel number r; model column c - 1 is grid column c (1 the receive
// frequency, 16 the filler). The grid writes rows through this model, so a
// row's texts stay what the last redraw of that row made them.
class ChannelGridModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kRows = channel::kCount;
    static constexpr int kColumns = kLastFieldColumn + 1;

    explicit ChannelGridModel(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Grid row and column as the user counts them.
    QString text(int row, int column) const;
    bool shaded(int row) const { return shaded_.test(static_cast<std::size_t>(row)); }

    void setRowTexts(int row, const RowTexts& texts);
    void clearRowTexts(int row);
    void setShaded(int row, bool grey);
    // The colours of inactive and greyed cells, renewed when the desktop
    // palette changes.
    void setShadingBrushes(const QBrush& inactiveBackground, const QBrush& greyText);
    void setHeaderTexts(const std::array<QString, kLastFieldColumn>& texts);
    void setLabels(const std::array<QString, kRows>& labels);

    // Between these, row changes are gathered and announced once as one range.
    void beginBulkChange();
    void endBulkChange();

private:
    void rowChanged(int row);

    std::array<std::array<QString, kLastFieldColumn>, kRows> texts_;
    std::array<RowTexts, kRows> madeFrom_; // the texts each row's cells were made from
    std::array<QString, kLastFieldColumn> headers_;
    std::array<QString, kRows> labels_;
    std::bitset<kRows + 1> shaded_;
    QBrush inactiveBackground_;
    QBrush greyText_;
    int bulkDepth_ = 0;
    int firstChanged_ = kRows + 1;
    int lastChanged_ = 0;
};

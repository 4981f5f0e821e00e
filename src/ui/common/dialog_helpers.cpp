// SPDX-License-Identifier: MIT
#include "ui/common/dialog_helpers.h"

#include "model/code_page.h"
#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/twips.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

namespace
{
constexpr int kReferenceDpi = 96;
} // namespace

QComboBox* makeDropDownList(const ItemList& items, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    for (const std::string& item : items)
        combo->addItem(QString::fromStdString(item));
    // Long lists (220 channels, 57 menu items) open as a scrolling list.
    combo->setMaxVisibleItems(20);
    return combo;
}

void showPosition(QComboBox* combo, int position)
{
    const bool inList = position >= 0 && position < combo->count();
    combo->setCurrentIndex(inList ? position : (combo->count() > 0 ? 0 : -1));
}

int twipsToPixels(const QWidget* widget, int twips)
{
    const int dpi = widget ? widget->logicalDpiX() : kReferenceDpi;
    return static_cast<int>(twips * dpi / (kTwipsPerPixel * kReferenceDpi));
}

QString fromModelText(std::string_view text)
{
    return QString::fromStdU16String(decodeCodePage(text));
}

std::string toModelText(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text)
        bytes += static_cast<char>(codePageByteOf(character.unicode()).value_or('?'));
    return bytes;
}

QDialogButtonBox* makeOkCancelButtons(QDialog* dialog, const LanguageTexts& texts)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(langText(texts, TextId::Ok), QDialogButtonBox::AcceptRole)
        ->setObjectName("cmdOK");
    buttons->addButton(langText(texts, TextId::Cancel), QDialogButtonBox::RejectRole)
        ->setObjectName("cmdCancel");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

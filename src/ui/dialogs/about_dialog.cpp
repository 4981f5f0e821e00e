// SPDX-License-Identifier: MIT
#include "ui/dialogs/about_dialog.h"

#include "model/text_ids.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"
#include "ui/dialogs/system_info_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kIconSize = 48;

constexpr char kProductTitle[] = "ZR-40_EXP Memory Programmer";
constexpr char kRightsNotice[] = "This program is free software under the MIT licence and comes "
                                 "without any warranty. Keep a saved copy of the radio's memory "
                                 "before writing to it.";

QLabel* makeLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A plain badge for builds that carry no program icon.
QPixmap drawnIcon()
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2e, 0x5c, 0x8a));
    painter.drawRoundedRect(QRectF(2, 2, kIconSize - 4, kIconSize - 4), 8, 8);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kIconSize * 2 / 5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("ZR"));
    return pixmap;
}

} // namespace

AboutDialog::AboutDialog(const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent)
    , texts_(texts)
{
    setObjectName(QStringLiteral("frmAbout"));
    caption::setTextId(this, TextId::About);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(QApplication::windowIcon().isNull()
            ? drawnIcon()
            : QApplication::windowIcon().pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop);

    QLabel* title = makeLabel(QString::fromLatin1(kProductTitle), "lblTitle");
    QLabel* version = makeLabel(
        langText(texts_, TextId::Version) + QLatin1Char(' ') + QStringLiteral(ZR_VERSION),
        "lblVersion");
    QLabel* description = makeLabel(langText(texts_, TextId::ProgramDescription), "lblDescription");
    QLabel* disclaimer = makeLabel(QString::fromLatin1(kRightsNotice), "lblDisclaimer");

    auto* okButton = new QPushButton;
    okButton->setObjectName(QStringLiteral("cmdOK"));
    caption::setTextId(okButton, TextId::Ok);
    okButton->setDefault(true);
    auto* sysInfoButton = new QPushButton;
    sysInfoButton->setObjectName(QStringLiteral("cmdSysInfo"));
    caption::setTextId(sysInfoButton, TextId::SystemInfoButton);
    sysInfoButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &AboutDialog::accept);
    connect(sysInfoButton, &QPushButton::clicked, this, [this] {
        SystemInfoDialog dialog(texts_, this);
        dialog.exec();
    });

    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(title);
    textColumn->addWidget(version);
    textColumn->addSpacing(8);
    textColumn->addWidget(description);
    textColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(textColumn, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(sysInfoButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(disclaimer, 1);
    bottom->addSpacing(12);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(bottom);

    setMinimumWidth(420);
    loadFormCaptions(this, texts_);
    // The title stands out from the font the language file gives the form.
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    prepareForKeyboard(this);
}

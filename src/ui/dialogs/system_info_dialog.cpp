// SPDX-License-Identifier: MIT
#include "ui/dialogs/system_info_dialog.h"

#include "model/text_ids.h"
#include "ui/common/accessible_names.h"
#include "ui/common/caption_loader.h"
#include "ui/common/keyboard_access.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace
{

QString line(const LanguageTexts& texts, int captionId, const QString& value)
{
    return plainLangText(texts, captionId) + QStringLiteral(": ") + value + QLatin1Char('\n');
}

} // namespace

QString systemInfoText(const LanguageTexts& texts, const std::vector<PortEntry>& ports)
{
    const QString system = QSysInfo::prettyProductName() + QStringLiteral(" (")
        + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()
        + QStringLiteral(", ") + QSysInfo::currentCpuArchitecture() + QLatin1Char(')');
    QString text = line(texts, TextId::OperatingSystem, system);
    text += line(texts, TextId::QtVersion, QString::fromLatin1(qVersion()));
    if (ports.empty())
        return text + line(texts, TextId::SerialPorts, plainLangText(texts, TextId::NoPortFound));
    text += plainLangText(texts, TextId::SerialPorts) + QStringLiteral(":\n");
    for (const PortEntry& port : ports) {
        text += QStringLiteral("  ") + QString::fromStdString(port.name);
        if (!port.description.empty())
            text += QStringLiteral(" - ") + QString::fromStdString(port.description);
        text += QLatin1Char('\n');
    }
    return text;
}

SystemInfoDialog::SystemInfoDialog(const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(plainLangText(texts, TextId::SystemInfoTitle));
    auto* view = new QPlainTextEdit(systemInfoText(texts, systemPorts()));
    view->setObjectName(QStringLiteral("systemInfo"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setMinimumSize(520, 160);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(langText(texts, TextId::Ok));
    connect(buttons, &QDialogButtonBox::accepted, this, &SystemInfoDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(buttons);
    nameControlsForAssistiveTools(this);
    prepareForKeyboard(this);
}

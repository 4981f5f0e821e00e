// SPDX-License-Identifier: MIT
#include "ui/dialogs/set_mode_dialog.h"

#include "files/language_texts.h"
#include "model/document.h"
#include "model/key_codes.h"
#include "model/text_ids.h"
#include "ui/common/accessible_names.h"
#include "ui/common/caption_loader.h"
#include "ui/common/dialog_helpers.h"
#include "ui/common/filtered_line_edit.h"
#include "ui/common/keyboard_access.h"
#include "ui/common/prompt_box.h"
#include "ui/common/scrolling_contents.h"
#include "ui/dialogs/dtmf_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace
{

QString comboName(int number)
{
    return QStringLiteral("Combo1_%1").arg(number);
}

void addLabelled(QVBoxLayout* column, const char* caption, QWidget* field)
{
    auto* label = new QLabel(QString::fromLatin1(caption));
    label->setBuddy(field);
    column->addWidget(label);
    column->addWidget(field);
}

std::string editorText(const FilteredLineEdit* editor, std::size_t length)
{
    return padded(cleanText(toModelText(editor->text())), length);
}

} // namespace

SetModeDialog::SetModeDialog(Document& document, const LanguageTexts& texts, QWidget* parent)
    : QDialog(parent)
    , document_(document)
    , texts_(texts)
{
    setObjectName(QStringLiteral("FrmOption"));
    setWindowTitle(plainLangText(texts_, TextId::SetModeTitle));

    auto* checksColumn = new QVBoxLayout;
    for (const OptionCheckControl& control : columnChecks())
        addCheck(checksColumn, control);
    checksColumn->addWidget(makeLtrkFrame());
    checksColumn->addWidget(makePasswordFrame());
    checksColumn->addStretch();

    auto* middleColumn = new QVBoxLayout;
    auto* rightColumn = new QVBoxLayout;
    for (const OptionListControl& control : columnLists())
        addList(control.column == OptionColumn::Middle ? middleColumn : rightColumn, control);
    makeVfoScan(rightColumn);
    middleColumn->addWidget(makePagerFrame());
    middleColumn->addStretch();

    auto* dtmfButton = new QPushButton(QStringLiteral("DTMF"));
    dtmfButton->setObjectName(QStringLiteral("Command_DTMF"));
    connect(dtmfButton, &QPushButton::clicked, this, &SetModeDialog::openDtmfDialog);
    rightColumn->addSpacing(12);
    rightColumn->addWidget(dtmfButton);
    rightColumn->addStretch();

    auto* okButton = new QPushButton(langText(texts_, TextId::Ok));
    okButton_ = okButton;
    okButton->setObjectName(QStringLiteral("CommandOK"));
    auto* cancelButton = new QPushButton(langText(texts_, TextId::Cancel));
    cancelButton->setObjectName(QStringLiteral("CommandCancel"));
    connect(okButton, &QPushButton::clicked, this, &SetModeDialog::commit);
    connect(cancelButton, &QPushButton::clicked, this, &SetModeDialog::loadValues);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* keyColumn = new QVBoxLayout;
    keyColumn->addWidget(makePKeyFrame());
    keyColumn->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(checksColumn);
    columns->addSpacing(8);
    columns->addLayout(middleColumn);
    columns->addLayout(rightColumn);
    columns->addSpacing(8);
    columns->addLayout(keyColumn);
    setScrollingContents(this, columns, buttons);
    nameControlsForAssistiveTools(this);
    prepareForKeyboard(this);

    // Enter on a focused button presses that button; anywhere else it means OK.
    okButton->setDefault(true);

    alignColumnWidths();
    loadValues();
}

SetModeDialog::~SetModeDialog()
{
    // The password box may lose the focus while the children are torn down;
    // this object is gone by then.
    disconnect(password_, nullptr, this, nullptr);
}

void SetModeDialog::onPick(QComboBox* combo, const std::function<void(int)>& handler)
{
    connect(combo, &QComboBox::currentIndexChanged, this, handler);
    // Picking the item already shown matters when it stands for a stored
    // value outside the list: the pick replaces that value.
    connect(combo, &QComboBox::activated, this, [combo, handler](int position) {
        if (combo->currentIndex() == position)
            handler(position);
    });
}

void SetModeDialog::alignColumnWidths()
{
    // The two columns of lists line up when every list is as wide as the widest.
    std::vector<QComboBox*> lists { vfoScan_ };
    for (const BoundList& list : positionLists_) {
        if (list.combo->parentWidget() == this)
            lists.push_back(list.combo);
    }
    int width = 0;
    for (const QComboBox* combo : lists)
        width = std::max(width, combo->sizeHint().width());
    for (QComboBox* combo : lists)
        combo->setMinimumWidth(width);
}

QComboBox* SetModeDialog::makeCombo(int number, const ItemList& items)
{
    QComboBox* combo = makeDropDownList(items);
    combo->setObjectName(comboName(number));
    combo->installEventFilter(this);
    return combo;
}

QComboBox* SetModeDialog::addList(QVBoxLayout* column, const OptionListControl& control)
{
    QComboBox* combo = makeCombo(control.number, control.items);
    addLabelled(column, control.label, combo);
    positionLists_.push_back({ combo, control.field });
    const OptionField field = control.field;
    onPick(combo, [this, field](int position) {
        if (loaded_ && position >= 0)
            optionEdit_.*field = static_cast<int16_t>(position);
    });
    return combo;
}

QCheckBox* SetModeDialog::addCheck(QVBoxLayout* column, const OptionCheckControl& control)
{
    auto* check = new QCheckBox(QString::fromLatin1(control.label));
    check->setObjectName(QStringLiteral("Check1_%1").arg(control.number));
    check->installEventFilter(this);
    column->addWidget(check);
    checks_.emplace_back(check, control.field);
    // Only the user's clicks store: a stored value other than 0 or 1 stays
    // as it is until the box is clicked.
    const OptionField field = control.field;
    connect(check, &QCheckBox::clicked, this,
        [this, field](bool ticked) { optionEdit_.*field = ticked ? 1 : 0; });
    return check;
}

QGroupBox* SetModeDialog::makeLtrkFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("LTRK"));
    auto* column = new QVBoxLayout(frame);
    for (const OptionListControl& control : ltrkLists())
        addList(column, control);
    addCheck(column, cwIdCheck());
    cwId_ = new FilteredLineEdit(cwIdChar, option::kCwIdLength);
    cwId_->setObjectName(QStringLiteral("Text4"));
    cwId_->installEventFilter(this);
    column->addWidget(cwId_);
    // Its caption is the check box's: read out, it says what it holds.
    nameForReaders(cwId_, plainLangText(texts_, TextId::CwIdTextName));
    return frame;
}

QGroupBox* SetModeDialog::makePasswordFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Password"));
    auto* row = new QHBoxLayout(frame);
    auto* enable = new QCheckBox(QStringLiteral("Enable"));
    enable->setObjectName(QStringLiteral("Check2"));
    enable->installEventFilter(this);
    checks_.emplace_back(enable, &OptionData::PasswordOn);
    connect(enable, &QCheckBox::clicked, this,
        [this](bool ticked) { optionEdit_.PasswordOn = ticked ? 1 : 0; });
    password_ = new FilteredLineEdit(passwordChar, option::kPasswordLength);
    password_->setObjectName(QStringLiteral("Text2"));
    password_->setAccessibleName(QStringLiteral("Password"));
    password_->installEventFilter(this);
    connect(password_, &FilteredLineEdit::focusLeft, this,
        [this] { password_->setText(fromModelText(cleanText(toModelText(password_->text())))); });
    row->addWidget(enable);
    row->addWidget(password_);
    return frame;
}

QGroupBox* SetModeDialog::makePagerFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Pager"));
    auto* column = new QVBoxLayout(frame);
    const char* captions[] = { "Receive", "Transmit" };
    // Each list is read out alone, so its name says which of the four it is.
    const int spokenNames[] = { TextId::PagerReceiveToneName, TextId::PagerTransmitToneName };
    int captionIndex = 0;
    for (const PagerPair& pair : pagerPairs()) {
        column->addWidget(new QLabel(QString::fromLatin1(captions[captionIndex])));
        const std::pair<int, OptionField> sides[]
            = { { pair.firstNumber, pair.first }, { pair.secondNumber, pair.second } };
        int side = 0;
        for (const auto& [number, field] : sides) {
            QComboBox* combo = makeCombo(number, pagerToneItems());
            column->addWidget(combo);
            nameForReaders(combo, plainLangText(texts_, spokenNames[captionIndex]).arg(++side));
            pagerLists_.push_back({ combo, field });
            const OptionField own = field;
            const OptionField partner = (field == pair.first) ? pair.second : pair.first;
            onPick(combo, [this, combo, own, partner](int position) {
                pagerPicked(combo, own, partner, position);
            });
        }
        ++captionIndex;
    }
    addCheck(column, pagerAckCheck());
    return frame;
}

void SetModeDialog::makeVfoScan(QVBoxLayout* column)
{
    vfoScan_ = makeCombo(option_ui::kVfoScanNumber, vfoScanItems(document_.channels));
    addLabelled(column, "VFO Scan", vfoScan_);
    onPick(vfoScan_, [this](int position) {
        if (!loaded_ || position < 0)
            return;
        // The stored value is the position in the full list, whichever pairs exist.
        const int full = indexOfItem(vfoScanFullItems(), toModelText(vfoScan_->currentText()));
        if (full >= 0)
            optionEdit_.ScanRange = static_cast<int16_t>(full);
    });
}

QGroupBox* SetModeDialog::makePKeyFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Programmable Key Assignments"));
    auto* column = new QVBoxLayout(frame);
    for (std::size_t k = 0; k < pKeyControls().size(); ++k) {
        const PKeyControls& control = pKeyControls()[k];
        PKeyWidgets& key = pKeys_[k];
        key.mode = makeCombo(control.modeNumber, pKeyModeItems());
        key.channel = makeCombo(control.channelNumber, pKeyChannelItems());
        key.menu = makeCombo(control.menuNumber, pKeyMenuItems());

        auto* modeRow = new QHBoxLayout;
        modeRow->addWidget(key.mode, 1);
        modeRow->addWidget(key.channel);
        column->addLayout(modeRow);
        nameForReaders(key.channel,
            plainLangText(texts_, TextId::PKeyChannelName).arg(static_cast<int>(k) + 1));
        auto* modeLabel = new QLabel(QString::fromLatin1(control.modeLabel));
        modeLabel->setBuddy(key.mode);
        column->insertWidget(column->count() - 1, modeLabel);
        addLabelled(column, control.menuLabel, key.menu);
        if (k + 1 < pKeyControls().size())
            column->addSpacing(6);

        const OptionField modeField = control.mode;
        const OptionField menuField = control.menu;
        const OptionField channelField = control.channel;
        onPick(key.mode,
            [this, k, modeField](int position) { pKeyModePicked(pKeys_[k], modeField, position); });
        onPick(key.menu, [this, k, menuField](int position) {
            if (loaded_ && position >= 0)
                optionEdit_.*menuField
                    = static_cast<int16_t>(getKeyCode(toModelText(pKeys_[k].menu->currentText())));
        });
        onPick(key.channel, [this, channelField](int position) {
            if (loaded_ && position >= 0)
                optionEdit_.*channelField = static_cast<int16_t>(position);
        });
    }
    return frame;
}

void SetModeDialog::loadValues()
{
    // Showing the stored values is not a change by the user: nothing is
    // stored and the pager rule is not applied while this runs.
    loaded_ = false;
    optionEdit_ = document_.head.Option;
    for (const BoundList& list : positionLists_)
        showPosition(list.combo, optionEdit_.*list.field);
    for (const BoundList& list : pagerLists_)
        showPosition(list.combo, optionEdit_.*list.field);

    const std::string scanText = listItemOfIndex(vfoScanFullItems(), optionEdit_.ScanRange);
    showPosition(vfoScan_, vfoScan_->findText(QString::fromStdString(scanText)));

    for (std::size_t k = 0; k < pKeys_.size(); ++k) {
        const PKeyControls& control = pKeyControls()[k];
        const PKeyWidgets& key = pKeys_[k];
        showPosition(key.mode, optionEdit_.*control.mode);
        showPosition(key.menu,
            key.menu->findText(QString::fromStdString(getKeyName(optionEdit_.*control.menu))));
        showPosition(key.channel, optionEdit_.*control.channel);
        key.channel->setVisible(key.mode->currentIndex() == option_ui::kPKeyChannelMode);
    }

    for (const auto& [check, field] : checks_)
        check->setChecked(optionEdit_.*field == 1);
    password_->setText(fromModelText(cleanText(optionEdit_.Password)));
    cwId_->setText(fromModelText(cleanText(optionEdit_.CwId)));
    loaded_ = true;
}

void SetModeDialog::pagerPicked(
    QComboBox* combo, OptionField own, OptionField partner, int position)
{
    if (!loaded_ || position < 0 || position == optionEdit_.*own)
        return;
    if (position != optionEdit_.*partner) {
        optionEdit_.*own = static_cast<int16_t>(position);
        return;
    }
    tellUser(this, texts_, QString::fromLatin1(option_ui::kPagerMessage), QMessageBox::Warning);
    loaded_ = false;
    showPosition(combo, optionEdit_.*own);
    loaded_ = true;
}

void SetModeDialog::pKeyModePicked(const PKeyWidgets& key, OptionField field, int position)
{
    if (!loaded_ || position < 0)
        return;
    optionEdit_.*field = static_cast<int16_t>(position);
    key.channel->setVisible(position == option_ui::kPKeyChannelMode);
}

void SetModeDialog::openDtmfDialog()
{
    DtmfDialog dialog(optionEdit_, texts_, this);
    dialog.exec();
}

void SetModeDialog::commit()
{
    optionEdit_.Password = editorText(password_, option::kPasswordLength);
    optionEdit_.CwId = editorText(cwId_, option::kCwIdLength);
    document_.head.Option = optionEdit_;
    accept();
}

QWidget* SetModeDialog::controlOf(OptionField field) const
{
    for (const auto* lists : { &positionLists_, &pagerLists_ }) {
        for (const BoundList& list : *lists) {
            if (list.field == field)
                return list.combo;
        }
    }
    for (const auto& [check, checked] : checks_) {
        if (checked == field)
            return check;
    }
    for (std::size_t k = 0; k < pKeys_.size(); ++k) {
        const PKeyControls& control = pKeyControls()[k];
        if (control.mode == field)
            return pKeys_[k].mode;
        if (control.menu == field)
            return pKeys_[k].menu;
        if (control.channel == field)
            return pKeys_[k].channel;
    }
    return field == &OptionData::ScanRange ? vfoScan_ : nullptr;
}

bool SetModeDialog::focusOption(OptionField field)
{
    QWidget* control = controlOf(field);
    if (control == nullptr)
        return false;
    control->setFocus(Qt::OtherFocusReason);
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent)) {
            area->ensureWidgetVisible(control);
            break;
        }
    }
    return true;
}

bool SetModeDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a list, on a check box or in a text box means OK, as in the bank dialog.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            okButton_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

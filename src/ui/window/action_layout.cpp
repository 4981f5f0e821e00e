// SPDX-License-Identifier: MIT
#include "ui/window/action_layout.h"

#include "ui/commands/action_set.h"
#include "ui/common/caption_loader.h"
#include "ui/window/toolbar_pictures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <vector>

namespace
{

// One line of a menu or of the toolbar. A menu line opens a menu (in the
// menu bar, or in the menu open around it) that the next end line closes.
struct Line {
    enum class Kind { Menu, EndMenu, Action, Separator };
    Kind kind = Kind::Separator;
    ActionId action = ActionId::NewFile;
    MenuId menu = MenuId::File;
    const char* objectName = nullptr; // of a menu or a separator
    int textId = 0; // a menu's title
};

constexpr Line menu(MenuId id, const char* objectName, int textId)
{
    return { Line::Kind::Menu, ActionId::NewFile, id, objectName, textId };
}
constexpr Line endMenu()
{
    return { Line::Kind::EndMenu };
}
constexpr Line item(ActionId id)
{
    return { Line::Kind::Action, id };
}
constexpr Line separator(const char* objectName = nullptr)
{
    return { Line::Kind::Separator, ActionId::NewFile, MenuId::File, objectName };
}

// One list of lines made of several.
template <std::size_t... Sizes>
constexpr std::array<Line, (Sizes + ...)> joined(const std::array<Line, Sizes>&... parts)
{
    std::array<Line, (Sizes + ...)> all {};
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + next), next += Sizes), ...);
    return all;
}

using enum ActionId;

constexpr auto kFileMenu = std::to_array<Line>({
    menu(MenuId::File, "mnuFile", 1000),
    item(NewFile),
    item(OpenFile),
    item(SaveFile),
    item(SaveFileAs),
    menu(MenuId::RecentFiles, "mnuFileRecent", 1007),
    endMenu(),
    separator("mnuFileBarExchange"),
    item(ImportCsv),
    item(ExportCsv),
    item(Print),
    item(ExportPdf),
    separator("mnuFileBar0"),
    item(Exit),
    endMenu(),
});

// The grid's context menu, which also opens the Edit menu.
constexpr auto kGridMenu = std::to_array<Line>({
    item(Undo),
    item(Redo),
    separator(),
    item(Cut),
    item(Copy),
    item(Paste),
    item(PasteTable),
    item(Delete),
    separator(),
    item(MoveUp),
    item(MoveDown),
    item(InsertChannel),
    item(DeleteAndShift),
    item(Sort),
    separator(),
    item(SelectAll),
    item(SetForChannels),
    item(FillDown),
});

constexpr auto kEditMenuAfterGridMenu = std::to_array<Line>({
    separator(),
    item(Find),
    item(FindNext),
    item(FindPrevious),
    item(GoToChannel),
    separator("mnuEditBarFind"),
    menu(MenuId::ChannelViews, "mnuEditCH", 1011),
    item(ViewNormal),
    item(ViewPms),
    item(ViewVfoA),
    item(ViewVfoB),
    item(ViewHome),
    item(ViewPKeys),
    endMenu(),
    item(SetMode),
    item(Banks),
    endMenu(),
});

constexpr auto kMenusAfterEdit = std::to_array<Line>({
    menu(MenuId::Settings, "MnuSet", 1030),
    item(SerialPort),
    item(FactoryDefaults),
    endMenu(),

    menu(MenuId::Radio, "mnuPro", 1040),
    item(ReadRadio),
    item(WriteRadio),
    item(Backups),
    endMenu(),

    menu(MenuId::View, "MnuView", 1020),
    item(ShowToolBar),
    item(ShowStatusBar),
    separator("MnuViewBar0"),
    item(ShowProblems),
    endMenu(),

    menu(MenuId::Help, "MnuHelp", 1050),
    item(UserGuide),
    item(KeyboardShortcuts),
    separator("MnuHelpBar0"),
    item(About),
    endMenu(),
});

constexpr auto kMenuBar
    = joined(kFileMenu, std::to_array<Line>({ menu(MenuId::Edit, "mnuEdit", 1010) }), kGridMenu,
        kEditMenuAfterGridMenu, kMenusAfterEdit);

// Only actions with a tool button in the action table stand here.
constexpr auto kToolBar = std::to_array<Line>({
    item(NewFile),
    item(OpenFile),
    item(SaveFile),
    separator(),
    item(Undo),
    item(Redo),
    separator(),
    item(MoveUp),
    item(MoveDown),
    item(Sort),
    separator(),
    item(ReadRadio),
    item(SerialPort),
    item(WriteRadio),
    separator(),
    item(About),
});

void addToMenu(QMenu& menu, const Line& line, const ActionSet& actions)
{
    if (line.kind == Line::Kind::Action) {
        menu.addAction(actions.get(line.action));
        return;
    }
    QAction* separator = menu.addSeparator();
    if (line.objectName)
        separator->setObjectName(line.objectName);
}

} // namespace

MenuBarMenus fillMenuBar(QMenuBar& bar, const ActionSet& actions)
{
    MenuBarMenus built;
    std::vector<QMenu*> open;
    for (const Line& line : kMenuBar) {
        switch (line.kind) {
        case Line::Kind::Menu: {
            QMenu* menu = open.empty() ? bar.addMenu(QString()) : open.back()->addMenu(QString());
            menu->setObjectName(line.objectName);
            menu->menuAction()->setObjectName(line.objectName);
            caption::setTextId(menu->menuAction(), line.textId);
            built.menus[static_cast<std::size_t>(line.menu)] = menu;
            open.push_back(menu);
            break;
        }
        case Line::Kind::EndMenu:
            open.pop_back();
            break;
        default:
            addToMenu(*open.back(), line, actions);
        }
    }
    return built;
}

QMenu* makeGridMenu(const ActionSet& actions, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const Line& line : kGridMenu)
        addToMenu(*menu, line, actions);
    return menu;
}

void fillToolBar(QToolBar& bar, ActionSet& actions)
{
    for (const Line& line : kToolBar) {
        if (line.kind == Line::Kind::Separator) {
            bar.addSeparator();
            continue;
        }
        const ToolButtonLook& look = actionRow(line.action).button;
        bar.addAction(
            actions.makeToolButton(line.action, toolbarIcon(look.themeIcon, look.picture), &bar));
    }
}

QList<ShortcutRow> menuShortcuts(const ActionSet& actions, const LanguageTexts& texts)
{
    QList<ShortcutRow> rows;
    QStringList path;
    for (const Line& line : kMenuBar) {
        if (line.kind == Line::Kind::Menu)
            path.push_back(plainLangText(texts, line.textId));
        else if (line.kind == Line::Kind::EndMenu)
            path.pop_back();
        if (line.kind != Line::Kind::Action)
            continue;
        const QAction* action = actions.get(line.action);
        QStringList keys;
        for (const QKeySequence& key : keysToShow(action->shortcuts()))
            keys << key.toString(QKeySequence::NativeText);
        // The command's own name: Undo's text names the step it would undo.
        const QString name = plainLangText(texts, commandNameTextId(actionRow(line.action)));
        if (action->isVisible() && !keys.isEmpty())
            rows.push_back({ (path + QStringList { name }).join(QStringLiteral(" > ")),
                keys.join(QStringLiteral(", ")) });
    }
    return rows;
}

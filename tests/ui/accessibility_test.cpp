// SPDX-License-Identifier: MIT
#include "dialog_cases.h"
#include "main_window_fixture.h"
#include "ui/common/caption_loader.h"
#include "ui/grid/named_cell_item.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace
{

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Every control the keyboard can reach, in the order Tab reaches them.
QList<QWidget*> tabChain(QWidget* window)
{
    QList<QWidget*> chain;
    QWidget* widget = window;
    do {
        widget = widget->nextInFocusChain();
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && widget->window() == window && !chain.contains(widget))
            chain << widget;
    } while (widget != window);
    return chain;
}

QStringList unnamed(QWidget* window)
{
    QStringList names;
    for (QWidget* widget : tabChain(window)) {
        if (accessibleName(widget).trimmed().isEmpty())
            names << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    }
    return names;
}

// What a reader says for a control: a drop-down list is its own value, so
// the label that stands for it names it.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return {};
    if (!qobject_cast<QComboBox*>(widget))
        return face->text(QAccessible::Name);
    QStringList labels;
    for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
        if (!qobject_cast<QGroupBox*>(label->object()))
            labels << label->text(QAccessible::Name);
    }
    return labels.join(' ');
}

// Names a reader cannot tell apart or that carry blanks at their ends.
QStringList confusingNames(QWidget* window)
{
    QStringList faults;
    QMap<QString, QString> owners;
    for (QWidget* widget : tabChain(window)) {
        // The line edit of a drop-down list is read as the list.
        if (qobject_cast<QComboBox*>(widget->parentWidget()))
            continue;
        const QString name = spokenName(widget);
        if (name.isEmpty())
            faults << "nothing to say for " + widget->objectName();
        if (name != name.trimmed())
            faults << "blanks in \"" + name + "\"";
        if (owners.contains(name) && !name.isEmpty())
            faults << "\"" + name + "\" names " + owners[name] + " and " + widget->objectName();
        owners[name] = widget->objectName();
    }
    return faults;
}

// Controls the mouse can work that Tab never reaches.
QStringList untabbable(QWidget* window)
{
    QStringList names;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The headers and corner button of a grid belong to the grid.
        if (qobject_cast<QHeaderView*>(widget)
            || qobject_cast<QAbstractItemView*>(widget->parentWidget()))
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget)
            || qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget)
            || qobject_cast<QAbstractItemView*>(widget);
        // Tab reaches an exclusive group once, at its checked button.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->isCheckable() && button->autoExclusive())
            continue;
        if (control && widget->isVisible() && widget->isEnabled()
            && !(widget->focusPolicy() & Qt::TabFocus) && widget->focusProxy() == nullptr)
            names << widget->objectName() + " (" + widget->metaObject()->className() + ")";
    }
    return names;
}

class DialogAccess : public MainWindowTest, public ::testing::WithParamInterface<DialogCase>
{
};

TEST_P(DialogAccess, EveryControlHasANameAndTabReachesIt)
{
    std::unique_ptr<QDialog> dialog = GetParam().make(context());
    dialog->show();
    QApplication::processEvents();
    EXPECT_EQ(unnamed(dialog.get()).join(", ").toStdString(), "");
    EXPECT_EQ(confusingNames(dialog.get()).join(", ").toStdString(), "");
    EXPECT_EQ(untabbable(dialog.get()).join(", ").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogAccess, allDialogs(), dialogCaseName);

TEST_F(MainWindowTest, MenusHaveMnemonicsAndToolButtonsNamesAndTips)
{
    openWindow();
    std::function<void(QMenu*)> check = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            EXPECT_TRUE(action->text().contains('&')) << action->objectName().toStdString();
            if (action->menu())
                check(action->menu());
        }
    };
    for (QAction* top : window().menuBar()->actions()) {
        EXPECT_TRUE(top->text().contains('&')) << top->objectName().toStdString();
        check(top->menu());
    }
    auto* toolBar = window().findChild<QToolBar*>("tbToolBar");
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator())
            continue;
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->toolTip().isEmpty()) << action->objectName().toStdString();
        EXPECT_FALSE(accessibleName(button).isEmpty()) << action->objectName().toStdString();
    }
    EXPECT_EQ(unnamed(&window()).join(", ").toStdString(), "");
}

TEST_F(MainWindowTest, GridCellsAreReadWithTheirColumnAndRow)
{
    addChannel(12, 145.5);
    openWindow();
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&window().grid());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->tableInterface(), nullptr);
    const QString receive = plainLangText(context().texts, 1101);
    const QString name = plainLangText(context().texts, 1118);
    QAccessibleInterface* filled = grid->tableInterface()->cellAt(11, 0);
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->text(QAccessible::Name), receive + " 12: 145.50000");
    QAccessibleInterface* empty = grid->tableInterface()->cellAt(12, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(QAccessible::Name), receive + " 13");
    EXPECT_EQ(grid->tableInterface()->cellAt(11, 8)->text(QAccessible::Name).toStdString(),
        (name + " 12").toStdString());
    // Every column a reader lists is a field with its header; the blank room
    // right of the last one is none.
    const int columns = grid->tableInterface()->columnCount();
    EXPECT_EQ(columns, 15);
    for (int column = 0; column < columns; ++column) {
        EXPECT_FALSE(grid->tableInterface()->columnDescription(column).isEmpty()) << column;
        EXPECT_FALSE(grid->tableInterface()->cellAt(11, column)->text(QAccessible::Name).isEmpty())
            << column;
    }
}

TEST_F(MainWindowTest, AnOpenCellEditorIsNamedAfterItsColumnAndChannel)
{
    addChannel(4, 145.5);
    openWindow();
    grid().setCurrentGridCell(4, 1);
    QTest::keyClick(&grid(), Qt::Key_F2);
    QWidget* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(accessibleName(editor), "Receive (MHz), channel 4");
}

TEST(CellAccessibleName, LeavesOutWhatIsMissing)
{
    EXPECT_EQ(cellAccessibleName("&Name", " 12 ", "HOME "), "Name 12: HOME");
    EXPECT_EQ(cellAccessibleName("Name", "L1", ""), "Name L1");
    EXPECT_EQ(cellAccessibleName("", "", "145.50000"), "145.50000");
}

} // namespace

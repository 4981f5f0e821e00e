// SPDX-License-Identifier: MIT
#include "files/backup_store.h"
#include "main_window_fixture.h"
#include "support/next_window.h"
#include "ui/dialogs/bank_dialog.h"
#include "ui/dialogs/csv_placement_dialog.h"
#include "ui/dialogs/guide_browser.h"
#include "ui/dialogs/port_dialog.h"
#include "ui/dialogs/report_dialog.h"
#include "ui/dialogs/sort_dialog.h"
#include "ui/dialogs/user_guide_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>

#include <functional>

namespace
{

// guide() only finds a guide whose parent chain reaches the main window, while anyGuide returns
// the first UserGuideDialog among all top-level widgets, whatever its parent.
class UserGuideTest : public MainWindowTest
{
protected:
    UserGuideDialog* guide() { return window().findChild<UserGuideDialog*>(); }
    UserGuideDialog* anyGuide()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<UserGuideDialog*>(top))
                return found;
        }
        return nullptr;
    }
    // F1 as the user presses it, in the window that has the focus.
    static void pressF1(QWidget* in)
    {
        // When nothing in the window holds focus, focusWidget is null and the key goes to the
        // window itself.
        QWidget* focus = in->focusWidget() ? in->focusWidget() : in;
        QTest::keyClick(focus, Qt::Key_F1);
    }
};

// The page's heading named `anchor` stands at the top of the view.
testing::AssertionResult headingAtTop(const GuideBrowser& browser, const QString& anchor)
{
    const QTextDocument* page = browser.document();
    // A heading's anchor may sit on the block's own character format or on its first fragment, so
    // both are checked.
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        if (!block.charFormat().anchorNames().contains(anchor)
            && !(block.begin() != block.end()
                && block.begin().fragment().charFormat().anchorNames().contains(anchor)))
            continue;
        // The block's top in document coordinates equals the scroll bar value at which that block
        // stands at the top of the view.
        const int top = qRound(page->documentLayout()->blockBoundingRect(block).top());
        const QScrollBar* bar = browser.verticalScrollBar();
        // Within 2 px counts as at the top. A heading too near the page's end can never reach the
        // top, so a view scrolled fully down with the heading below zero also passes.
        if (std::abs(bar->value() - top) <= 2 || (bar->value() == bar->maximum() && top > 0))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
            << "heading " << anchor.toStdString() << " at " << top << ", view at " << bar->value();
    }
    return testing::AssertionFailure() << "no heading " << anchor.toStdString();
}

// F1 in the set-mode dialog, which the menu opens modally, shows the guide
// at "Set mode" over the dialog, usable while the dialog is open; when the
// dialog closes the guide stays.
TEST_F(UserGuideTest, F1InTheSetModeDialogOpensSetMode)
{
    openWindow();
    QPointer<UserGuideDialog> seen;
    bool guideUsable = false;
    // The callback runs while the dialog the menu opens modally is shown; trigger returns only
    // after the dialog is closed.
    NextWindow answer([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "FrmOption");
        pressF1(dialog);
        seen = anyGuide();
        if (seen) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(seen));
            // No modal window stands between the user and the guide: keys
            // the window system delivers to it arrive.
            seen->findBox().setFocus();
            // Keys go to the guide's window handle, so they travel the way the window system
            // delivers them. The string_view stops before the terminating null, so exactly five
            // keys are sent.
            for (const char typed : std::string_view("cw id"))
                QTest::keyClick(seen->windowHandle(), typed);
            guideUsable = seen->findBox().text() == "cw id";
            EXPECT_EQ(seen->browser().source().fileName(), "set-mode.md");
            EXPECT_EQ(seen->browser().source().fragment(), "set-mode");
            EXPECT_TRUE(headingAtTop(seen->browser(), "set-mode"));
            EXPECT_TRUE(seen->browser().toPlainText().contains("DTMF memories"));
        }
        // Rejecting ends the modal dialog, which lets trigger below return.
        static_cast<QDialog*>(dialog)->reject();
    });
    window().findChild<QAction*>("MnuViewSetMode")->trigger();
    ASSERT_TRUE(answer.acted());
    ASSERT_TRUE(seen);
    EXPECT_TRUE(guideUsable);
    EXPECT_TRUE(seen->isVisible()) << "the guide went with the dialog";
    // Parented to the main window rather than to the dialog, so the guide outlives the dialog. The
    // QPointer would read null had the guide been deleted.
    EXPECT_EQ(seen->parentWidget(), &window());
}

// One F1 case: make builds the dialog from the program context and a parent, and page and anchor
// are the guide location F1 must show.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(ProgramContext&, QWidget*)> make;
    const char* page;
    const char* anchor; // "" for the top of the page
};

void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.name;
}

class F1Page : public UserGuideTest, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(F1Page, OpensThePartAboutTheWindowInFront)
{
    const WindowCase& c = GetParam();
    openWindow();
    const std::unique_ptr<QDialog> dialog = c.make(context(), &window());
    // open shows the dialog window-modal and returns at once, unlike exec, so the test can go on
    // to press F1.
    dialog->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Making the dialog the active window is what lets its focus widget receive F1.
    QApplication::setActiveWindow(dialog.get());
    pressF1(dialog.get());
    UserGuideDialog* shown = anyGuide();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    EXPECT_EQ(shown->browser().source().fileName(), c.page);
    EXPECT_EQ(shown->browser().source().fragment(), c.anchor);
    // An empty anchor means the top of the page, and there is no heading to check.
    if (*c.anchor) {
        EXPECT_TRUE(headingAtTop(shown->browser(), c.anchor));
    }
    dialog->reject();
}

INSTANTIATE_TEST_SUITE_P(UserGuide, F1Page,
    ::testing::Values(WindowCase { "banks",
                          [](ProgramContext& c, QWidget* parent) {
                              return std::make_unique<BankDialog>(c.document, c.texts, parent);
                          },
                          "banks.md", "" },
        WindowCase { "serial_port",
            [](ProgramContext& c, QWidget* parent) {
                // The port list function yields no entries, so no hardware is needed.
                return std::make_unique<PortDialog>(
                    c, [] { return std::vector<PortEntry> {}; }, parent);
            },
            "first-start.md", "choose-the-port" },
        WindowCase { "import_placement",
            [](ProgramContext& c, QWidget* parent) {
                return std::make_unique<CsvPlacementDialog>(c.texts, 1, false, parent);
            },
            "import-list.md", "where-the-rows-go" },
        WindowCase { "import_report",
            [](ProgramContext& c, QWidget* parent) {
                return std::make_unique<ReportDialog>(c.texts, "Report", "Imported.", parent);
            },
            "import-list.md", "the-report" },
        WindowCase { "sort",
            [](ProgramContext& c, QWidget* parent) {
                return std::make_unique<SortDialog>(c.texts, 2, parent);
            },
            "edit-channels.md", "move-insert-and-sort" }),
    [](const auto& info) { return std::string(info.param.name); });

class GuideFind : public UserGuideTest
{
protected:
    // F1 on the grid opens a guide under the main window; the ASSERTs in SetUp stop the test if it
    // does not appear, and focusing the find box sends the typed keys there.
    void SetUp() override
    {
        UserGuideTest::SetUp();
        openWindow();
        QTest::keyClick(&grid(), Qt::Key_F1);
        ASSERT_NE(guide(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(guide()));
        QApplication::setActiveWindow(guide());
        box().setFocus();
    }

    QLineEdit& box() { return guide()->findBox(); }
    // Where the selection stands: the page and the position in it.
    QString place()
    {
        // Gives "file:start:selected text", lower-cased so that a match's capitals do not matter
        // to the endsWith checks.
        const QTextCursor cursor = guide()->browser().textCursor();
        return guide()->browser().source().fileName() + ":"
            + QString::number(cursor.selectionStart()) + ":" + cursor.selectedText().toLower();
    }
};

// Return and F3 go to the next place, Shift+Return and Shift+F3 back, over
// every page and round the ends, and the window stays open.
TEST_F(GuideFind, ReturnAndF3GoOnAndTheWindowStaysOpen)
{
    QTest::keyClicks(&box(), "clone mode");
    QTest::keyClick(&box(), Qt::Key_Return);
    ASSERT_TRUE(guide()->isVisible()) << "Return closed the guide";
    const QString first = place();
    EXPECT_TRUE(first.endsWith(":clone mode")) << first.toStdString();

    QStringList places { first };
    // Return and F3 alternate over five steps, giving six places in all, and each step must land
    // somewhere new.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&box(), i % 2 ? Qt::Key_F3 : Qt::Key_Return);
        places << place();
        EXPECT_NE(places.last(), places.at(places.size() - 2)) << "the search did not move on";
        EXPECT_TRUE(places.last().endsWith(":clone mode")) << places.last().toStdString();
    }
    // A page is the part of a place before the first colon.
    QSet<QString> pages;
    for (const QString& at : places)
        pages << at.section(':', 0, 0);
    EXPECT_GT(pages.size(), 1) << "the search stayed on one page";

    // With six places, Shift+Return must return to index 4 and Shift+F3 to index 3.
    QTest::keyClick(&box(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(place(), places.at(places.size() - 2));
    QTest::keyClick(&box(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(place(), places.at(places.size() - 3));
    EXPECT_TRUE(guide()->isVisible());
    // An empty result label means no "not found" message was shown during these steps.
    EXPECT_TRUE(guide()->findChild<QLabel*>("lblGuideFindResult")->text().isEmpty());
}

TEST_F(GuideFind, EscapeLeavesTheBoxAndTextNowhereIsSaidSo)
{
    QTest::keyClicks(&box(), "no such words anywhere");
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_EQ(guide()->findChild<QLabel*>("lblGuideFindResult")->text(),
        "The guide does not hold \"no such words anywhere\".");
    // Escape moves the focus from the box to the page without closing the guide.
    QTest::keyClick(&box(), Qt::Key_Escape);
    EXPECT_TRUE(guide()->isVisible());
    EXPECT_FALSE(box().hasFocus());
    EXPECT_TRUE(guide()->browser().hasFocus());
}

// A picture wider than the window is drawn at the window's width, from
// twice as many pixels; a wide window shows it at its own size.
TEST_F(UserGuideTest, PicturesFitTheWindowAndStaySharpAtScaleTwo)
{
    openWindow();
    QTest::keyClick(&grid(), Qt::Key_F1);
    ASSERT_NE(guide(), nullptr);
    guide()->showPage("first-start.md");
    GuideBrowser& browser = guide()->browser();
    // Returns the width the first image on the page is drawn at, together with the image resource
    // behind it, or zero and a null image when the page holds none.
    const auto pictureWidth = [&browser] {
        for (QTextBlock block = browser.document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isImageFormat())
                    return std::pair { format.toImageFormat().width(),
                        browser.document()
                            ->resource(
                                QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
                            .value<QImage>() };
            }
        }
        return std::pair { 0.0, QImage() };
    };
    // 700 is narrower than the picture, whose natural width must exceed 700; 2400 is wider.
    for (const int width : { 700, 2400 }) {
        guide()->resize(width, 600);
        // Lets the resize and relayout take effect before the image format is read.
        QApplication::processEvents();
        const auto [shown, picture] = pictureWidth();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.devicePixelRatio(), 2.0);
        // The picture's size in device-independent pixels: its pixel width divided by its device
        // pixel ratio of 2.
        const qreal natural = picture.deviceIndependentSize().width();
        EXPECT_GT(natural, 700);
        EXPECT_LE(shown, browser.viewport()->width()) << width;
        // This holds only when shown is no larger than natural.
        EXPECT_EQ(shown, std::min(natural, shown)) << "never drawn larger than its own size";
        // Only a window more than 100 px wider than the picture must show it at exactly its own
        // size.
        if (width > natural + 100) {
            EXPECT_EQ(shown, natural);
        }
        EXPECT_GE(picture.width(), 2 * shown) << "too few pixels for scale 2";
        // A maximum of 0 means the page never scrolls sideways at either width.
        EXPECT_EQ(browser.horizontalScrollBar()->maximum(), 0) << width;
    }
}

} // namespace

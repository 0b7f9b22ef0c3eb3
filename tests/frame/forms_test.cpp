/*
 * Checks how the base windows behave inside a host: zoom, replaced terms, ownership, closing,
 * docking and host messages, followed by the small tools such as hints and the SQL viewer.
 * desk.frame plays the host, and its settings are mostly changed before a window is created or
 * sent a message. Sample notes its handlers in the fixture's list, so their order can still be
 * read after the window is deleted. Settle runs the queued events, and checks on deletion or
 * layout depend on it.
 */
#include "module/frame/forms/document_preview.h"
#include "module/frame/forms/host_window.h"
#include "module/frame/forms/hover_hints.h"
#include "module/frame/forms/processing_window.h"
#include "module/frame/forms/show_sql_dialog.h"
#include "platform/host/library.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/timer.h"
#include "support/desk.h"
#include "support/user.h"

using namespace std::chrono_literals;

namespace {

/// Notes its handlers in a list that outlives it.
template <class Base>
class Sample : public Base
{
public:
    // The marks @JJ@, @ZH@ and @JG@ are spread over title, label, edit caption, tool tip, tab,
    // menu and grid column, so that ShowTheInstallationsTermsEverywhere can check each place. The
    // fixed width of 80 and the size of 400 by 300 are the base for the zoom figures.
    explicit Sample(QStringList& calls, TVXForm::Style style = TVXForm::Style::Dialog, QWidget* owner = nullptr)
        : Base(owner, "frmSample", "@JG@查询", style), calls(calls)
    {
        pages->AddPage("page", "@ZH@明细", Row({grid}));
        AddMenuItem(new QMenu(this), "miFund", "按@JJ@");
        btnOk->setToolTip("@JJ@提示");
        btnOk->setFixedWidth(80);
        this->setLayout(Column({Row({lblFund, edtFund, btnOk}), pages}));
        this->resize(400, 300);

        OnClick(btnOk, this, [this] { this->accept(); });
        // Child widgets are destroyed after Sample's own part is gone. A handler that still ran
        // then would add "too late", and the tests that compare the exact list of calls after a
        // deletion would fail.
        Connect(edtFund, &QObject::destroyed, this, [this] { this->calls << "too late"; });
    }

    QLabel* lblFund = Make<QLabel>("lblFund", "@JJ@编号:");
    TVxEdit* edtFund = Edit("edtFund", {.caption = "@JJ@编号"});
    TVxButton* btnOk = Button("btnOk", "确定");
    TPageControl* pages = new TPageControl;
    TDBGridEh* grid = new TDBGridEh(nullptr, {{"L_FUND_ID", "@JJ@名称"}});
    bool refuseToShow = false;

private:
    void FormCreate() override { calls << "create"; }
    void FormClose() override { calls << "close"; }

    void FormShow() override
    {
        calls << "show";
        if (refuseToShow)
            this->close();
    }

    void HandleMessage(WindowMessage& message) override
    {
        // The message has to go on to Base, or host messages such as wm::Show would have no effect
        // on a Sample.
        calls << "message";
        Base::HandleMessage(message);
    }

    bool FormKeyDown(const QKeyEvent& key) override
    {
        if (key.key() == Qt::Key_F7)
            calls << "key";
        // True swallows the key: x never reaches the edit, so typing 1x2 leaves 12. F7 is noted
        // but passes on.
        return key.key() == Qt::Key_X;
    }

    QStringList& calls;
};

using Window = Sample<TVXForm>;
using TopDialog = Sample<TVXTopForm>;

class BaseForms : public DeskTest
{
protected:
    // Declared in the fixture because Sample keeps only a reference, and the windows made in a
    // test body are gone before the fixture is.
    QStringList calls;
};

TEST_F(BaseForms, OpenWithTheHostsZoomAndReturnToTheirFirstSize)
{
    // Created before the zoom is set, this window keeps the unscaled sizes for comparison.
    const auto plain = CreateForm<Window>(calls);
    plain->show();
    desk.frame.zoom = 120;
    desk.frame.skin = true;
    const auto form = CreateForm<Window>(calls);
    form->show();
    Screenshot(form.get(), "form-zoomed");
    const int fontSize = plain->lblFund->font().pointSize();
    // 120 percent of 400 by 300; the button goes from 80 to 96 in the same way.
    EXPECT_EQ(form->size(), QSize(480, 360));
    EXPECT_EQ(form->btnOk->width(), 96);
    EXPECT_EQ(form->lblFund->font().pointSize(), qRound(fontSize * 1.2));
    EXPECT_FALSE(form->styleSheet().isEmpty());

    // The rates 0 and -1 must leave no trace: after them, 100 still leads back to the first sizes.
    // Scaling the current size each time, instead of the first one, would not get there.
    form->SetResolutionRate(0);
    form->SetZoomFontSize(-1);
    form->SetResolutionRate(100);
    Settle();
    EXPECT_EQ(form->size(), plain->size());
    EXPECT_EQ(form->btnOk->width(), 80);
    EXPECT_EQ(form->lblFund->font().pointSize(), fontSize);

    form->SetZoomFontSize(18);
    // A font size of 18 scales the whole window as well, here to twice its first size.
    EXPECT_EQ(form->size(), QSize(800, 600));
    EXPECT_EQ(form->edtFund->font().pointSize(), 18);
}

TEST_F(BaseForms, ShowTheInstallationsTermsEverywhere)
{
    // Set before the window is created. Only @JJ@ changes with this parameter; @JG@ and @ZH@ keep
    // their usual words, 公司 and 组合.
    desk.SetParameter(60077, "产品");
    const auto form = CreateForm<Window>(calls);
    form->show();
    EXPECT_EQ(form->windowTitle(), "公司查询");
    EXPECT_EQ(form->lblFund->text(), "产品编号:");
    EXPECT_EQ(form->edtFund->GetOptions().caption, "产品编号");
    EXPECT_EQ(form->btnOk->toolTip(), "产品提示");
    EXPECT_EQ(form->pages->tabText(0), "组合明细");
    EXPECT_EQ(Find<QAction>(form.get(), "miFund")->text(), "按产品");
    EXPECT_EQ(form->grid->GetColumns().first().caption, "产品名称");
}

TEST(CaptionTermsTest, TheAccountSchemaAlsoReplacesAssetUnits)
{
    const QString text = "@ZH@编号 @ZH@名称 资产单元名称 资产单元编号 单元 @JJ@";
    CaptionTerms terms{"产品", "机构", "账户"};
    EXPECT_EQ(terms.Replace(text), "账户编号 账户名称 资产单元名称 资产单元编号 单元 产品");
    // Under this schema the words without marks are replaced too, and longer phrases go before
    // their parts: 资产单元编号 becomes 账户 as a whole, where replacing 单元 first would leave 资产 and 编号
    // standing around it.
    terms.imageSchema = 9;
    EXPECT_EQ(terms.Replace(text), "账户 账号名称 账号名称 账户 账户 产品");
}

TEST_F(BaseForms, ATopDialogBelongsToTheOneThatItWasOpenedFrom)
{
    const auto outer = CreateForm<TopDialog>(calls);
    const auto inner = CreateForm<TopDialog>(calls);
    // The scripts are taken in order. The outer dialog plays this one, and inside it the inner
    // dialog's exec plays the second, so both must be queued before ShowModal.
    desk.OnDialog([&](QDialog&) {
        EXPECT_EQ(outer->parentWidget(), desk.frame.MainWindow());
        EXPECT_EQ(static_cast<QDialog&>(*inner).exec(), QDialog::Rejected);
        // G_HANDLE names the top dialog in front: it is back to the outer one once the inner has
        // closed, and 0 after both.
        EXPECT_EQ(qEnvironmentVariable("G_HANDLE"), ToText(HandleOf(outer.get())));
        Click(outer.get(), "btnOk");
    });
    desk.OnDialog([&](QDialog&) {
        EXPECT_EQ(inner->parentWidget(), outer.get());
        Press(inner.get(), Qt::Key_Escape);
    });
    EXPECT_TRUE(outer->ShowModal());
    EXPECT_EQ(qEnvironmentVariable("G_HANDLE"), "0");
    // Both are created before either is shown, so the owner has to be chosen on opening and not on
    // creation.
    EXPECT_THAT(calls, ElementsAre("create", "create", "show", "show", "close", "close"));

    // A value that is no number raises an error and is left as it was, not overwritten.
    qputenv("G_HANDLE", "x");
    EXPECT_THROW(outer->ShowModal(), Error);
    EXPECT_EQ(qEnvironmentVariable("G_HANDLE"), "x");
}

TEST_F(BaseForms, ADialogGoesWithTheScreenThatIsClosedUnderIt)
{
    // Both pointers turn null when their windows are deleted, so the last check proves that
    // closing the screen took the dialog with it.
    const auto closeUnder = [&](auto dialog, QPointer<QWidget> screen) {
        desk.OnDialog([&](QDialog& shown) {
            EXPECT_EQ(shown.parentWidget(), screen.get());
            screen->close();
            Settle();
        });
        EXPECT_FALSE(dialog->ShowModal());
        EXPECT_FALSE(screen || dialog);
    };
    const auto newScreen = [&] {
        QWidget* screen = OpenScreen<Window>(calls, TVXForm::Style::Normal);
        // The top dialog is given no owner and takes the active window, so the screen has to be in
        // front first.
        Activate(screen);
        return screen;
    };
    QWidget* screen = newScreen();
    closeUnder(CreateForm<Window>(calls, TVXForm::Style::Dialog, screen), screen);
    // One that stays above the window in front.
    screen = newScreen();
    closeUnder(CreateForm<TopDialog>(calls), screen);
}

// Closed while the module's code runs, under one of its dialogs or a host box: the code goes on after the dialog with a
// window that is hidden but alive, whose timer no longer ticks, and which is deleted once the code has returned.
TEST_F(BaseForms, AWindowClosedUnderTheModulesCodeWaitsForIt)
{
    const struct
    {
        const char* name;
        TVXForm::Style style;
        /// Otherwise a dialog of the window's own, which is cancelled.
        bool box;
        bool closeTheFrame = false;
    } cases[] = {
        {"its own dialog", TVXForm::Style::Normal, false},
        {"its own dialog, docked", TVXForm::Style::MdiChild, false},
        // The host's box belongs to its main window, and is answered after the screen has gone from its tab.
        {"a box above a docked screen", TVXForm::Style::MdiChild, true},
        {"a box above a docked screen whose tab is closed", TVXForm::Style::MdiChild, true, true},
    };
    for (const auto& closing : cases) {
        const QPointer<QWidget> screen = OpenScreen<Window>(calls, closing.style);
        // A screen in the Normal style has no sub window, so frame is null from the start; only
        // the docked cases test that the frame goes.
        const QPointer<QWidget> frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        Activate(screen);
        int ticks = 0;
        auto* timer = new TTimer(screen, "tmrRefresh", 1000, [&] { ++ticks; });
        timer->SetEnabled(true);
        const auto close = [&] {
            (closing.closeTheFrame ? frame : screen)->close();
            // Deferred deletions run here, while the module's code is still under way. A screen
            // that did not wait for that code would already be gone at the ASSERT_TRUE further
            // down.
            Settle();
            EXPECT_FALSE(frame) << closing.name;
        };
        bool agreed = false;
        Guarded([&] {
            if (closing.box) {
                // meanwhile runs while the box is open and before its answer is given, which is
                // the moment at which the user could close the screen.
                desk.prompts.meanwhile = [&](const Prompt&) { close(); };
                desk.Answer(true);
                agreed = AppMsgYesNo(1, "是否继续?");
                desk.prompts.meanwhile = nullptr;
            } else {
                desk.OnDialog([&](QDialog& dialog) {
                    // The dialog may be deleted along with its screen, so it is watched through a
                    // QPointer and not touched through the reference afterwards.
                    const QPointer<QDialog> open = &dialog;
                    close();
                    EXPECT_FALSE(open && open->isVisible()) << closing.name;
                });
                agreed = CreateForm<Window>(calls, TVXForm::Style::Dialog, screen)->ShowModal();
            }
            ASSERT_TRUE(screen) << closing.name;
            EXPECT_TRUE(screen->isHidden()) << closing.name;
            // Ticks the timer by hand instead of waiting a second; the count must still be 0 at
            // the end.
            timer->Tick();
            // The code after the dialog goes on with the window, which queues events for it, and the host goes on
            // sending it messages: none of that brings it back, nor opens anything of it.
            static_cast<Window&>(*screen).lblFund->setText("@JJ@代码:");
            calls.clear();
            SendMessage(screen, wm::Show);
            SendMessage(screen, wm::NoticeArrived);
            EXPECT_FALSE(CreateForm<Window>(calls, TVXForm::Style::Dialog, screen)->ShowModal()) << closing.name;
            screen->show();
            EXPECT_TRUE(screen->isHidden()) << closing.name;
            // "create" comes from the new dialog alone. Neither the messages nor show() reached a
            // handler of the closed screen, and the dialog was never shown.
            EXPECT_THAT(calls, ElementsAre("create")) << closing.name;
            // A top form belongs to the main window, as a summary of what became of the dealer's deals does.
            calls.clear();
            desk.OnDialog([&](QDialog& summary) { summary.accept(); });
            EXPECT_TRUE(CreateForm<TopDialog>(calls)->ShowModal()) << closing.name;
            EXPECT_THAT(calls, ElementsAre("create", "show", "close")) << closing.name;
        });
        // The box was answered yes and keeps that answer although its screen has gone; a dialog of
        // the screen's own counts as cancelled.
        EXPECT_EQ(agreed, closing.box) << closing.name;
        EXPECT_EQ(ticks, 0) << closing.name;
        // Guarded code that runs the events meanwhile, as a box does, still has the window.
        Guarded([&] {
            Settle();
            EXPECT_TRUE(screen) << closing.name;
        });
        Settle();
        EXPECT_FALSE(screen) << closing.name;
    }
}

/// Asks something as it opens.
class AskingScreen : public TVXForm
{
public:
    AskingScreen() : TVXForm(nullptr, "frmAsking", "询问", Style::Normal) {}

private:
    void FormShow() override { AppMsgYesNo(1, "是否继续?"); }
};

TEST_F(BaseForms, AScreenClosedUnderABoxAsItOpensIsNotHandedToTheHost)
{
    QPointer<QWidget> opening;
    desk.Answer(true);
    desk.prompts.meanwhile = [&](const Prompt&) {
        // OpenScreen has not returned yet, so the window can only be found by its name among the
        // open ones.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "frmAsking")
                opening = window;
        ASSERT_TRUE(opening);
        opening->close();
        Settle();
    };
    // The host gets null and not a window about to be deleted. The window itself outlives the
    // call: show() cannot bring it back, and the next Settle deletes it.
    EXPECT_EQ(OpenScreen<AskingScreen>(), nullptr);
    desk.prompts.meanwhile = nullptr;
    ASSERT_TRUE(opening);
    opening->show();
    EXPECT_TRUE(opening->isHidden());
    Settle();
    EXPECT_FALSE(opening);
}

TEST_F(BaseForms, ADialogThatClosesItselfWhileShowingNeverAppears)
{
    const auto form = CreateForm<Window>(calls);
    form->refuseToShow = true;
    // Closing within FormShow still runs FormClose, and ShowModal returns false without waiting
    // for a user.
    EXPECT_FALSE(form->ShowModal());
    EXPECT_THAT(calls, ElementsAre("create", "show", "close"));
}

TEST_F(BaseForms, AScreenSeesKeysFirstIgnoresEscapeAndTakesItsFrameAlong)
{
    // Closing the screen and closing its frame must have the same outcome: both are gone, and
    // FormClose has run once.
    for (const bool closeTheFrame : {false, true}) {
        calls.clear();
        const QPointer<QWidget> screen = OpenScreen<Window>(calls, TVXForm::Style::MdiChild);
        const QPointer<QWidget> frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        Type(screen, "edtFund", "1x2");
        // Escape would close a dialog. Here the screen stays open, so its edit can still be read
        // below.
        for (const Qt::Key key : {Qt::Key_F7, Qt::Key_Escape, Qt::Key_Return})
            Press(screen, key);
        EXPECT_EQ(TextOf(screen, "edtFund"), "12");

        (closeTheFrame ? frame : screen)->close();
        Settle();
        EXPECT_FALSE(screen || frame);
        EXPECT_THAT(calls, ElementsAre("create", "show", "key", "close"));
    }
}

TEST_F(BaseForms, AScreenGetsAWindowOfItsOwnWhereTheHostHasNoFrame)
{
    desk.frame.hasActiveWindow = false;
    // No frame owns the screen here, so the test has to delete it itself.
    const std::unique_ptr<QWidget> screen(OpenScreen<Window>(calls, TVXForm::Style::MdiChild));
    EXPECT_TRUE(screen->isWindow() && screen->isVisible());
}

TEST_F(BaseForms, ADockedScreenFillsItsPageAndHasTheFocusOnlyInFront)
{
    const auto container = CreateForm<Window>(calls, TVXForm::Style::Normal);
    const auto screen = CreateForm<Window>(calls, TVXForm::Style::MdiChild);
    QWidget* page = container->pages->AddPage("dock", "报价");
    container->show();
    page->layout()->addWidget(screen.get());
    screen->show();
    // The page is not the current one yet, so the screen is shown but cannot take the focus.
    EXPECT_FALSE(screen->CanFocus());

    // Cleared so that the check below sees only what the change of page causes: coming to the
    // front must not run FormShow a second time.
    calls.clear();
    container->pages->setCurrentWidget(page);
    Screenshot(container.get(), "form-docked");
    Settle();
    EXPECT_EQ(screen->geometry(), page->rect());
    EXPECT_TRUE(screen->IsInFront());
    EXPECT_THAT(calls, IsEmpty());

    // A frame that names no window of the container as its active one.
    desk.frame.runsFrame = desk.frame.prynTradeProcess = true;
    // With the library file gone GetFormHandleProc raises an error, so the active window can't be
    // learned from it. The docked screen then counts as neither focusable nor showing, while its
    // container, a window in its own right, still can take the focus.
    QFile::remove(LibraryPath("lumetra.dll"));
    EXPECT_THAT([] { GetFormHandleProc(); }, Raises("未找到文件lumetra.dll"));
    EXPECT_FALSE(screen->CanFocus() || screen->IsShowing());
    EXPECT_TRUE(container->CanFocus());
}

TEST_F(BaseForms, AreShownAndPlacedByTheHostsMessages)
{
    const auto form = CreateForm<Window>(calls, TVXForm::Style::Normal);
    form->move(50, 60);
    SendMessage(form.get(), wm::Show);
    // Without prynTradeProcess the fit is ignored and the size stays 400 by 300. Once it is set,
    // the same message gives 700 by 500.
    SendMessage(form.get(), wm::FitToSize, 700, 500);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->size(), QSize(400, 300));

    desk.frame.prynTradeProcess = true;
    // Only the position changes, from 50, 60 to 0, 0; the size is kept.
    SendMessage(form.get(), wm::MoveToOrigin);
    EXPECT_EQ(QRect(form->pos(), form->size()), QRect(0, 0, 400, 300));
    SendMessage(form.get(), wm::FitToSize, 700, 500);
    EXPECT_EQ(form->size(), QSize(700, 500));
}

TEST_F(BaseForms, AHintAppearsOverAListedControlAfterASecondsRest)
{
    const auto form = CreateForm<Window>(calls);
    form->show();
    Settle();
    const QStringList names = {"btnOk"};
    HoverHints hints(names);
    const QPoint cursor = form->btnOk->mapToGlobal(QPoint(5, 5));
    // The first call starts the rest over the button. The desk's clock then moves by hand: at 999
    // ms there is no hint, at 1000 ms there is.
    hints.HintTimerTimer(cursor);
    desk.clock.Advance(999ms);
    hints.HintTimerTimer(cursor);
    EXPECT_FALSE(hints.HintWindow().isVisible());

    desk.clock.Advance(1ms);
    hints.HintTimerTimer(cursor);
    EXPECT_TRUE(hints.HintWindow().isVisible());
    EXPECT_EQ(hints.HintWindow().text(), "基金提示");
    // Moving over a control that is not listed hides the hint at once, without a wait.
    hints.HintTimerTimer(form->edtFund->mapToGlobal(QPoint(5, 5)));
    EXPECT_FALSE(hints.HintWindow().isVisible());
}

TEST_F(BaseForms, TheSqlViewerCopiesItsText)
{
    desk.OnDialog([](QDialog& viewer) {
        Screenshot(&viewer, "sql-viewer");
        Click(&viewer, "btnCopy");
        Press(&viewer, Qt::Key_Escape);
        EXPECT_FALSE(viewer.isVisible());
    });
    // The tag and the line break show that the text is copied as written and not read as markup.
    ShowSQLText("select '<b>'\n  from dual");
    EXPECT_EQ(QApplication::clipboard()->text(), "select '<b>'\n  from dual");
}

TEST_F(BaseForms, TheProcessingWindowCentresEvenATextThatIsTooLong)
{
    desk.frame.zoom = 120;
    const auto window = CreateForm<TfrmShowProcessing>();
    window->ShowText("正在读取数据...");
    Screenshot(window.get(), "processing");
    EXPECT_EQ(Find(window.get(), "gauge")->size(), QSize(300, 30));

    window->ShowText(QString(60, u'长'));
    const QWidget* tip = Find(window.get(), "stxTip");
    // The text is wider than its parent, so a centred label has to start left of the edge, at a
    // negative x. The tolerance of 2 below allows for rounding in the halves.
    EXPECT_LT(tip->x(), 0);
    EXPECT_NEAR(tip->geometry().center().x(), tip->parentWidget()->width() / 2, 2);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(BaseForms, TheDocumentPreviewSaysWhyItCannotShowAFile)
{
    // The first file does not exist; the second does but is a database and no document, so it gets
    // as far as the attempt to open it.
    const std::pair<QString, QString> cases[] = {{desk.Path("none.doc"), "文件不存在:"},
                                                 {desk.DatabasePath(), "打开文件失败:"}};
    for (const auto& [file, refusal] : cases) {
        // The preview lives on the stack, so a refusal may close it but must not delete it.
        TfmOutOlePrint preview;
        preview.fileName = file;
        preview.show();
        Settle();
        EXPECT_THAT(desk.LastMessage(), Contains(refusal + file));
        EXPECT_FALSE(preview.isVisible());
    }
}

} // namespace

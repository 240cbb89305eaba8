// The settings sheet driven from inside the test: a thread timer runs one
// step per tick inside the sheet's modal loop, selecting pages, moving
// controls with messages and pressing the sheet's buttons.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/settings_sheet_win32.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "support/isolated_store.h"

namespace {

using Step = std::function<void(HWND sheet)>;

// The script for one showing of the sheet and the counts of what the sheet called back. A thread
// timer's callback gets no pointer of the test's own, so it reaches this through the global run.
struct SheetRun {
    std::vector<Step> steps;
    // Index of the step the next tick runs. It equals steps.size() once all of them have run,
    // which Show checks at the end.
    size_t next = 0;
    // Both counts add up over several Show calls in one test, because Show resets only steps and
    // next.
    int stores = 0;
    int reinits = 0;
};
// Points at the fixture's run_ from SetUp to TearDown and is null otherwise. The callbacks below
// use it unchecked, so they may run only between the two.
SheetRun* run = nullptr;

// Counts the call and still writes the record, so a test can read back from the store what the
// sheet saved.
bool CountingStore(const Settings& record) {
    ++run->stores;
    return WriteSettings(record);
}

// Only counts: no scene is rebuilt here.
void CountingReinit() {
    ++run->reinits;
}

// Finds the sheet by its exact caption, whatever its window class. A sheet that is not yet visible
// counts as absent, so early ticks pass without using up a step. If the caption changes, no step
// ever runs and the sheet stays open.
HWND FindSheet() {
    HWND sheet = FindWindowA(nullptr, "Orvane Settings...");
    return sheet != nullptr && IsWindowVisible(sheet) ? sheet : nullptr;
}

// Runs when the sheet's modal loop dispatches WM_TIMER. Having one step per tick lets messages
// posted by a step, such as a button press, be handled before the next step looks at the result.
void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
    HWND sheet = FindSheet();
    if (sheet == nullptr) return;
    if (run->next < run->steps.size()) {
        // The index moves on before the step is called, so a tick that arrives while the step is
        // still running cannot start the same step again.
        run->steps[run->next++](sheet);
    } else {
        // Without this Cancel the modal loop would go on waiting for a user and the test would
        // never end. Posted messages come before WM_TIMER, so a closing button pressed by the last
        // step is handled before this branch can be reached.
        ADD_FAILURE() << "the steps left the sheet open";
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    }
}

// Gives each test an empty store, a record of defaults and fresh counts, and runs the sheet with
// hooks that lead back to them.
class SettingsSheet : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the read, or values left in the store would replace the defaults.
        ClearSettingsStore();
        ReadSettings(settings);  // first-run defaults, as a program reads them at its start
        run = &run_;
    }
    void TearDown() override {
        run = nullptr;
        ClearSettingsStore();
    }

    // The sheet on the record in memory, as the application opens it, or
    // (fromStore) as the saver's configuration opens it.
    INT_PTR Show(std::vector<Step> steps, bool fromStore = false) {
        // Replaces the script and rewinds it, so a test can show the sheet more than once.
        run_.steps = std::move(steps);
        run_.next = 0;
        // With no window the id passed in is ignored and Windows returns a new one, which
        // KillTimer needs. The ticks go to this thread's queue, so they fire only while the sheet
        // pumps messages.
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, RunNextStep);
        const SettingsSheetHooks counting{&settings, CountingStore, CountingReinit, &settingsChanged_};
        const INT_PTR result =
            fromStore ? ShowStoredSettingsSheet(nullptr, counting) : ShowSettingsSheet(nullptr, counting);
        KillTimer(nullptr, timer);
        // Catches a sheet that closed early or never opened: with three steps and an OK in the
        // second, next is 2 and not 3.
        EXPECT_EQ(run_.next, run_.steps.size()) << "the sheet closed before every step ran";
        return result;
    }

    // The record the sheet edits, as a program hands it its own.
    Settings settings{};
    SheetRun run_;
    std::atomic<bool> settingsChanged_{false};
};

// Ask again in each step: the handle differs after another page has been selected.
HWND CurrentPage(HWND sheet) { return PropSheet_GetCurrentPageHwnd(sheet); }

// Gives an empty string when the control does not exist, and at most 63 characters.
std::string Text(HWND page, int id) {
    char text[64] = "";
    GetDlgItemTextA(page, id, text, sizeof text);
    return text;
}

// SB_CTL because the handle is the bar itself and not a window with a scroll bar of its own.
int Position(HWND page, int id) { return GetScrollPos(GetDlgItem(page, id), SB_CTL); }

// Sends the page what a bar sends its parent: the request in the low word and the thumb position
// in the high word. The bar does not move by itself, so a changed Position shows that the page
// handled the request. The thumb matters only for SB_THUMBPOSITION and SB_THUMBTRACK.
void Scroll(HWND page, int id, int request, int thumb = 0) {
    SendMessageA(page, WM_HSCROLL, MAKEWPARAM(request, thumb), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

// A missing control counts as disabled.
bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }

// The index is captured by value because the step runs long after this function has returned.
Step SelectPage(int index) {
    return [index](HWND sheet) { PropSheet_SetCurSel(sheet, nullptr, index); };
}
// The press is posted, not sent: it takes effect only after the step has returned, so its result
// can be checked in the next step at the earliest.
Step Press(int button) {
    return [button](HWND sheet) { PropSheet_PressButton(sheet, button); };
}

// Zero-based positions of the tabs in the sheet.
constexpr int kCameraPage = 0, kPlanetPage = 1, kMiscellaneousPage = 4;

// A program that hands no record has nothing for the sheet to edit: it opens
// nothing, stores nothing and raises no flag.
TEST_F(SettingsSheet, WithoutARecordNothingOpens) {
    const SettingsSheetHooks noRecord{nullptr, CountingStore, CountingReinit, &settingsChanged_};
    // Called without Show and its timer: both calls must return at once, since nothing would close
    // a sheet that opened.
    EXPECT_EQ(ShowSettingsSheet(nullptr, noRecord), -1);
    EXPECT_EQ(ShowStoredSettingsSheet(nullptr, noRecord), -1);
    EXPECT_EQ(run_.stores, 0);
    EXPECT_FALSE(settingsChanged_.load());
}

TEST_F(SettingsSheet, OkAfterOnlyTheCameraPageStoresOnceAndReinitialisesOnce) {
    settings.planetsize = 77;  // on a page never shown: stays as in memory
    Show({
        [](HWND sheet) { Scroll(CurrentPage(sheet), 1015, SB_THUMBPOSITION, 42); },
        Press(PSBTN_OK),
    });
    // Only pages that were created take part in OK, and here that is the camera page alone.
    EXPECT_EQ(run_.stores, 1);
    EXPECT_EQ(run_.reinits, 1);
    EXPECT_EQ(settings.cameraadvance, 42u);
    EXPECT_EQ(settings.planetsize, 77);
    EXPECT_EQ(ReadSettingDword("cameraadvance"), 42u);
    // The record is stored whole, so the 77 reaches the store although its page was never shown.
    EXPECT_EQ(ReadSettingDword("planetsize"), 77u);
}

TEST_F(SettingsSheet, OkAfterEveryPageKeepsEverySettingAndStoresOncePerPage) {
    std::strcpy(settings.texturedir, "C:\\maps\\bmp");
    settings.targetplanet = 6;
    settings.videomode = 8;
    settings.legendsize = 24;
    settings.clockhands = 1;
    const Settings before = settings;
    std::vector<Step> steps;
    // Starts at 1 because page 0 is already shown when the sheet opens.
    for (int i = 1; i < kSettingsPageCount; ++i) steps.push_back(SelectPage(i));
    steps.push_back(Press(PSBTN_OK));
    Show(steps);
    EXPECT_EQ(run_.stores, kSettingsPageCount);
    EXPECT_EQ(run_.reinits, kSettingsPageCount);
    EXPECT_TRUE(settingsChanged_.load());
    // Compares every byte of the record, so even the bytes behind a string's terminator must stay
    // as they were.
    EXPECT_EQ(std::memcmp(&before, &settings, sizeof settings), 0) << "a page changed a setting it only showed";
    char stored[kSettingsPathSize] = "";
    ReadSettingString("texturedir", stored, sizeof stored);
    EXPECT_STREQ(stored, "C:\\maps\\bmp");
}

TEST_F(SettingsSheet, PeriapsisNeverPassesApoapsisAndTheLabelsFollow) {
    settings.cameraapproachnum = 1;
    settings.cameraretreatnum = 6;
    std::string periapsisLabel, apoapsisLabel;
    int periapsis = -1, apoapsis = -1;
    Show({
        [&](HWND sheet) {
            HWND page = CurrentPage(sheet);
            // Asks for 8 while the apoapsis is 6, so the bar stops at 6. The request for 2 below
            // then meets a periapsis of 6 and stops there too.
            Scroll(page, 1017, SB_THUMBPOSITION, 8);
            periapsis = Position(page, 1017);
            periapsisLabel = Text(page, 1043);
            Scroll(page, 1057, SB_THUMBPOSITION, 2);
            apoapsis = Position(page, 1057);
            apoapsisLabel = Text(page, 1042);
        },
        Press(PSBTN_OK),
    });
    EXPECT_EQ(periapsis, 6);
    // The labels pad the number to three characters.
    EXPECT_EQ(periapsisLabel, "  6");
    EXPECT_EQ(apoapsis, 6);
    EXPECT_EQ(apoapsisLabel, "  6");
    EXPECT_EQ(settings.cameraapproachnum, 6u);
    EXPECT_EQ(settings.cameraretreatnum, 6u);
}

TEST_F(SettingsSheet, LegendSizeOutsideTheListIsKeptAndAPrefixSelectsItsEntry) {
    struct Case {
        uint32_t legendsize;
        std::string selected;  // empty: nothing selected
    };
    // No entry starts with 11, so nothing is selected and OK keeps 11. The 4 selects "48", and OK
    // then writes 48 to the record. The 18 matches its entry exactly.
    for (const Case& c : {Case{11, ""}, Case{4, "48"}, Case{18, "18"}}) {
        SCOPED_TRACE(c.legendsize);
        // Assigned in place, so run still points at it.
        run_ = SheetRun();
        settings.legendsize = c.legendsize;
        // Differs from every expected value, so a step that never ran cannot pass for an empty
        // selection.
        std::string selected = "?";
        Show({
            SelectPage(kPlanetPage),
            [&](HWND sheet) {
                HWND list = GetDlgItem(CurrentPage(sheet), 1064);
                const LRESULT index = SendMessageA(list, CB_GETCURSEL, 0, 0);
                char text[16] = "";
                if (index != CB_ERR) SendMessageA(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
                selected = text;
            },
            Press(PSBTN_OK),
        });
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(settings.legendsize, c.selected.empty() ? c.legendsize : std::stoul(c.selected));
    }
}

TEST_F(SettingsSheet, CancelAfterApplyRestoresMemoryButKeepsWhatWasStored) {
    settings.cameraadvance = 7;
    Show({
        [](HWND sheet) { Scroll(CurrentPage(sheet), 1015, SB_THUMBPOSITION, 50); },
        Press(PSBTN_APPLYNOW),
        Press(PSBTN_CANCEL),
    });
    // Apply puts 50 in the record and in the store. Cancel then brings back the 7 in memory only,
    // with no second store and no rebuild.
    EXPECT_EQ(run_.stores, 1);
    EXPECT_EQ(run_.reinits, 0);
    EXPECT_EQ(settings.cameraadvance, 7u);
    EXPECT_EQ(ReadSettingDword("cameraadvance"), 50u);
}

TEST_F(SettingsSheet, ScrollRequestsStayInRangeAndADraggedThumbCountsOnlyWhenReleased) {
    settings.cameraadvance = 30;  // bar 1015 runs from 1 to 100
    std::vector<int> seen;
    Show({
        [&](HWND sheet) {
            HWND page = CurrentPage(sheet);
            // A page request moves this bar by 10: 30 becomes 20, then 10, and the third is held
            // at 1.
            Scroll(page, 1015, SB_PAGELEFT);
            seen.push_back(Position(page, 1015));  // 20
            Scroll(page, 1015, SB_PAGELEFT);
            Scroll(page, 1015, SB_PAGELEFT);
            seen.push_back(Position(page, 1015));  // 1, not below the minimum
            Scroll(page, 1015, SB_LINERIGHT);
            seen.push_back(Position(page, 1015));  // 2
            Scroll(page, 1015, SB_THUMBTRACK, 80);
            seen.push_back(Position(page, 1015));  // still 2 while dragging
            Scroll(page, 1015, SB_THUMBPOSITION, 80);
            seen.push_back(Position(page, 1015));  // 80 once released
            Scroll(page, 1015, SB_PAGERIGHT);
            Scroll(page, 1015, SB_PAGERIGHT);
            Scroll(page, 1015, SB_PAGERIGHT);
            seen.push_back(Position(page, 1015));  // 100
            seen.push_back(std::stoi(Text(page, 1044)));
        },
        Press(PSBTN_CANCEL),
    });
    EXPECT_EQ(seen, (std::vector<int>{20, 1, 2, 2, 80, 100, 100}));
    EXPECT_EQ(settings.cameraadvance, 30u);
}

TEST_F(SettingsSheet, ZoomOnPlanetsEnablesTheTourChoices) {
    settings.planetzoom = 1;
    settings.sequential = 1;
    settings.randomorder = 0;
    settings.planetspecific = 0;
    struct State {
        bool sequential, random, specific, list;
    };
    std::vector<State> states;
    // Notes the three tour choices in the order Sequential, Random, Specific, and then the planet
    // list.
    auto record = [&](HWND page) {
        states.push_back({Enabled(page, 1059), Enabled(page, 1058), Enabled(page, 1061), Enabled(page, 1062)});
    };
    Show({
        [&](HWND sheet) {
            HWND page = CurrentPage(sheet);
            record(page);                                       // list off: Specific is not ticked
            // BM_CLICK toggles the box and notifies the page before it returns, so the next record
            // sees the finished state.
            SendDlgItemMessageA(page, 1012, BM_CLICK, 0, 0);    // untick zoom
            record(page);
            SendDlgItemMessageA(page, 1012, BM_CLICK, 0, 0);    // tick again, Specific still not ticked
            record(page);
            SendDlgItemMessageA(page, 1061, BM_CLICK, 0, 0);    // Specific
            record(page);
            SendDlgItemMessageA(page, 1012, BM_CLICK, 0, 0);    // untick, then tick with Specific ticked
            SendDlgItemMessageA(page, 1012, BM_CLICK, 0, 0);
            record(page);
            SendDlgItemMessageA(page, 1058, BM_CLICK, 0, 0);    // Random
            record(page);
        },
        Press(PSBTN_OK),
    });
    // One row for each record call above. The three choices follow the zoom box, while the list
    // also needs Specific to be ticked.
    const State expected[] = {
        {true, true, true, false}, {false, false, false, false}, {true, true, true, false},
        {true, true, true, true},  {true, true, true, true},     {true, true, true, false},
    };
    // Must stop the test on a mismatch, because the loop indexes both arrays with the same i.
    ASSERT_EQ(states.size(), std::size(expected));
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(states[i].sequential, expected[i].sequential);
        EXPECT_EQ(states[i].random, expected[i].random);
        EXPECT_EQ(states[i].specific, expected[i].specific);
        EXPECT_EQ(states[i].list, expected[i].list);
    }
    EXPECT_EQ(settings.randomorder, 1u);
    EXPECT_EQ(settings.sequential, 0u);
    EXPECT_EQ(settings.planetspecific, 0u);
}

// The frame-rate bar (1 "FreezeFrame" to 64 "Full Motion") is live like
// the others: Apply stores it without rebuilding the scene, so the frame loop
// paces to it from its next frame; OK stores it as well.
TEST_F(SettingsSheet, FrameRateBarIsEnabledAndStoredByApplyAndOk) {
    constexpr int kBar = 1067, kLowCaption = 1065, kHighCaption = 1066;
    bool barEnabled = false, lowEnabled = false, highEnabled = false;
    int minimum = -1, maximum = -1, shown = -1;
    uint32_t afterApply = 0, storedAfterApply = 0;
    int reinitsAfterApply = -1;
    Show({
        SelectPage(kMiscellaneousPage),
        [&](HWND sheet) {
            HWND page = CurrentPage(sheet);
            barEnabled = Enabled(page, kBar);
            lowEnabled = Enabled(page, kLowCaption);
            highEnabled = Enabled(page, kHighCaption);
            GetScrollRange(GetDlgItem(page, kBar), SB_CTL, &minimum, &maximum);
            shown = Position(page, kBar);
            Scroll(page, kBar, SB_THUMBPOSITION, 10);
        },
        Press(PSBTN_APPLYNOW),
        [&](HWND sheet) {
            // Runs a tick after Apply was posted, so the values are already applied. They are
            // copied now because the OK that follows changes all three.
            afterApply = settings.framerate;
            storedAfterApply = ReadSettingDword("framerate");
            reinitsAfterApply = run->reinits;
            HWND page = CurrentPage(sheet);
            for (int i = 0; i < 6; ++i) Scroll(page, kBar, SB_PAGERIGHT);  // held at 64
        },
        Press(PSBTN_OK),
    });
    EXPECT_TRUE(barEnabled);
    EXPECT_TRUE(lowEnabled);
    EXPECT_TRUE(highEnabled);
    EXPECT_EQ(minimum, 1);
    EXPECT_EQ(maximum, 64);
    EXPECT_EQ(shown, 30) << "the default";
    EXPECT_EQ(afterApply, 10u);
    EXPECT_EQ(storedAfterApply, 10u);
    EXPECT_EQ(settings.framerate, 64u);
    EXPECT_EQ(ReadSettingDword("framerate"), 64u);
    EXPECT_EQ(reinitsAfterApply, 0);
}

TEST_F(SettingsSheet, PagesShowTheRecordInMemoryOrTheStoreWhenNothingWasRead) {
    WriteSettingDword("cameraadvance", 55);
    WriteSettingDword("legendsize", 18);  // a stored record, not a first run
    settings.cameraadvance = 3;  // a change made since the start (the keys, an earlier sheet)
    int shown = -1;
    // Captures shown by reference, so both showings below report into the same variable.
    Step look = [&](HWND sheet) { shown = Position(CurrentPage(sheet), 1015); };
    Show({look, Press(PSBTN_CANCEL)});
    EXPECT_EQ(shown, 3) << "the application's sheet shows the record as the program holds it";
    EXPECT_EQ(settings.cameraadvance, 3u);

    // The saver's configuration has read nothing: the sheet reads the store once.
    Show({look, Press(PSBTN_CANCEL)}, true);
    EXPECT_EQ(shown, 55);
    // The sheet read the store before it took the copy that Cancel restores, so the record ends at
    // 55 and not at the earlier 3.
    EXPECT_EQ(settings.cameraadvance, 55u) << "Cancel restores the record as it was when the sheet opened";
}

}  // namespace

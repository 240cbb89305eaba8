// The settings sheet on the common-controls property sheet. What each page
// edits comes from the settings' rows (their sheet controls); this file moves
// values between those controls and the record. Compiled once per program: the
// screen saver's sheet has no Apply button.
#include "host/settings_sheet_win32.h"

#include <cstring>

#include "debug_log.h"
#include "host/about_picture_win32.h"
#include "settings/help_launcher.h"
#include "settings/settings_sheet_pages.h"

namespace {

// Ties a page's title to its dialog template. The title is also the page's identity: the handlers
// tell pages apart by comparing the window text with these same constants, so a page whose text
// differs gets none of its special handling.
struct PageTemplate {
    const char* title;
    int templateId;
};

// The order here is the order of the tabs, and the first entry is the page the sheet opens on,
// since nStartPage is 0. Keep one entry per page: a short list still compiles and leaves a null
// title and template 0 at the end.
const PageTemplate kPageTemplates[kSettingsPageCount] = {
    {page::kCamera, 2004},        {page::kPlanet, 107},   {page::kOrbit, 105},
    {page::kRendering, 109},      {page::kMiscellaneous, 110}, {page::kLighting, 2005},
    {page::kNaturalSatellites, 115}, {page::kAbout, 108},
};

// Passed as the buffer size, which counts the terminator, so at most 79 characters of a title are
// compared.
constexpr int kPageTitleLength = 80;
constexpr int kTextureDirLength = 255;  // at most 254 characters and the terminator

struct PageTitle {
    char text[kPageTitleLength + 1] = "";
    bool Is(const char* title) const { return std::strcmp(text, title) == 0; }
};

PageTitle TitleOf(HWND page) {
    PageTitle title;
    GetWindowTextA(page, title.text, kPageTitleLength);
    return title;
}

HWND Item(HWND page, int id) { return GetDlgItem(page, id); }

// A box in the third, indeterminate state counts as not ticked.
bool IsTicked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

void Enable(HWND page, int id, bool enabled) { EnableWindow(Item(page, id), enabled ? TRUE : FALSE); }

// GetScrollPos returns 0 on failure as well as for a bar at 0, so the id must belong to a bar on
// this page.
int BarPosition(HWND page, int id) { return GetScrollPos(Item(page, id), SB_CTL); }

// Moves the thumb only; range and page size stay as SetUpBar left them. Windows clamps the
// position to that range, so callers may pass a value beyond either end and read the real one
// back. The value label is not touched here.
void SetBarPosition(HWND page, int id, int position) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(Item(page, id), SB_CTL, &info, TRUE);
}

// A bar takes its range from the setting's.
void SetUpBar(HWND page, const SettingRow& row, int position) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    // Range, page size and position go in one call, so the position is clamped against the new
    // range and not the control's previous one. A page size above 1 lowers the highest position:
    // range 1 to 10 with page size 3 stops at 8.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = static_cast<int>(row.minimum);
    info.nMax = static_cast<int>(row.maximum);
    info.nPage = static_cast<UINT>(row.sheet.pageSize);
    info.nPos = position;
    SetScrollInfo(Item(page, row.sheet.id), SB_CTL, &info, TRUE);
    // Must follow SetScrollInfo, because the label is built from the position read back from the
    // bar.
    UpdateValueLabel(page, row.sheet.id);
}

// Fills the row's list with the labels of its choices.
void FillChoiceList(HWND page, const SettingRow& row) {
    // Entries are appended in the order of the choices, so a list index is also an index into
    // row.choices, which ReadPageSpecials relies on. A sorted list box style would break that, and
    // a second call would add each entry twice.
    for (int i = 0; i < row.choiceCount; ++i) {
        SendDlgItemMessageA(page, row.sheet.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.choices[i].label));
    }
}

// An index outside the list selects nothing.
void SelectListEntry(HWND page, int id, int index) { SendDlgItemMessageA(page, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

// The selected index, or -1 when nothing is selected.
int SelectedListEntry(HWND page, int id) {
    const LRESULT index = SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

// Sets up what the generic passes over the rows can't: lists, texts and controls whose use depends
// on another setting. A page without a branch here needs only those passes.
void InitPageSpecials(HWND page, const PageTitle& title, const Settings& record) {
    if (title.Is(page::kAbout)) {
        SetDlgItemTextA(page, control::kVersion, VersionText().c_str());
        ScaleAboutPicture(page, control::kAboutPicture);
    } else if (title.Is(page::kCamera)) {
        // The lookup result is dereferenced at once, so the name must match a settings row. The
        // list has to be filled before the selection is set, as an empty list can't select
        // anything.
        FillChoiceList(page, *FindSetting("targetplanet"));
        SelectListEntry(page, control::kTargetPlanet, record.targetplanet);
        Enable(page, control::kTargetPlanet, record.planetspecific != 0);
    } else if (title.Is(page::kOrbit)) {
        Enable(page, control::kClockHands, record.orbitbrightness > 0);
    } else if (title.Is(page::kPlanet)) {
        FillChoiceList(page, *FindSetting("legendsize"));
        // The record holds the size itself, not its place in the list; ReadPageSpecials converts
        // the index back through the row's choices.
        SelectListEntry(page, control::kLegendSize, LegendSizeIndex(record.legendsize));
    } else if (title.Is(page::kRendering)) {
        Enable(page, control::kTextureMaps, record.solids != 0);
        Enable(page, control::kVideoMode, record.usedesktopsettings == 0);
        // The record's videomode is an index into this table, so reordering the table changes what
        // a stored number means. The temporary string lives until the send returns, by which time
        // the list has handled it.
        for (const VideoMode& mode : VideoModeTable) {
            SendDlgItemMessageA(page, control::kVideoMode, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(VideoModeText(mode).c_str()));
        }
        SelectListEntry(page, control::kVideoMode, static_cast<int>(record.videomode));
        SetDlgItemTextA(page, control::kTextureDir, record.texturedir);
        FillChoiceList(page, *FindSetting("monitors"));
        SelectListEntry(page, control::kMonitors, static_cast<int>(record.monitors));
    }
}

// The reverse of InitPageSpecials. A list with nothing selected gives -1 and leaves the record's
// value alone, so a stored index that matched no entry survives.
void ReadPageSpecials(HWND page, const PageTitle& title, Settings& record) {
    if (title.Is(page::kCamera)) {
        const int target = SelectedListEntry(page, control::kTargetPlanet);
        if (target >= 0) record.targetplanet = target;
    } else if (title.Is(page::kPlanet)) {
        const int index = SelectedListEntry(page, control::kLegendSize);
        if (index >= 0) record.legendsize = static_cast<uint32_t>(FindSetting("legendsize")->choices[index].value);
    } else if (title.Is(page::kRendering)) {
        const int mode = SelectedListEntry(page, control::kVideoMode);
        if (mode >= 0) record.videomode = static_cast<uint32_t>(mode);
        // Unlike the lists, the text is always taken over, even when empty. The record's field
        // must hold at least kTextureDirLength bytes.
        GetDlgItemTextA(page, control::kTextureDir, record.texturedir, kTextureDirLength);
        const int monitors = SelectedListEntry(page, control::kMonitors);
        if (monitors >= 0) record.monitors = static_cast<uint32_t>(monitors);
    } else if (title.Is(page::kMiscellaneous)) {
        // Runs after ReadSettingsPage has copied this page's boxes and bars into the record.
        DeriveBodyCounts(record);
    }
}

// The sheet's state, as its page was given it at WM_INITDIALOG.
SettingsSheetState* SheetOf(HWND page) {
    // The pointer leads to a local of ShowSettingsSheet, valid because that function doesn't
    // return while the pages exist.
    return reinterpret_cast<SettingsSheetState*>(GetWindowLongPtrA(page, DWLP_USER));
}

void HandleCommand(HWND page, SettingsSheetState& sheet, int id) {
    // The caller passes only the control id, not the notification code, so a focus change in a
    // list marks the page as changed just like a new selection.
    PropSheet_Changed(GetParent(page), page);
    switch (id) {
        case IDOK:
            ReadSettingsPage(page, *sheet.hooks.settings, sheet);
            EndDialog(page, 1);
            break;
        case control::kUseDesktopSettings: {
            // Disabling the list doesn't clear its selection, so the chosen video mode is still
            // read and stored while the desktop's settings are in use.
            const bool own = !IsTicked(page, control::kUseDesktopSettings);
            Enable(page, control::kVideoModeCaption, own);
            Enable(page, control::kVideoMode, own);
            break;
        }
        case control::kZoomOnPlanets: {
            const bool zoom = IsTicked(page, control::kZoomOnPlanets);
            Enable(page, control::kSpecific, zoom);
            Enable(page, control::kSequential, zoom);
            Enable(page, control::kRandom, zoom);
            // The list needs both conditions: with zoom ticked but Random chosen, the three
            // choices are enabled and the list is not.
            Enable(page, control::kTargetPlanet, zoom && IsTicked(page, control::kSpecific));
            break;
        }
        case control::kSpecific:
            Enable(page, control::kTargetPlanet, true);
            break;
        case control::kRandom:
        case control::kSequential:
            Enable(page, control::kTargetPlanet, false);
            break;
        case control::kSolid:
            Enable(page, control::kTextureMaps, IsTicked(page, control::kSolid));
            break;
        case control::kHelp:
            // Help gets the record as it stands, without edits on the pages that have not been
            // applied.
            LaunchHelp(*sheet.hooks.settings);
            break;
        default:  // among them "Check for Update", which has no action of its own
            break;
    }
}

// A scroll bar control doesn't move by itself: it sends a request, and the thumb stays put until
// the position is set here. The thumb position is meaningful only for the thumb requests and
// arrives as 16 bits.
void HandleScroll(HWND page, HWND bar, int request, int thumbPosition) {
    PropSheet_Changed(GetParent(page), page);
    const int id = GetDlgCtrlID(bar);
    SetBarPosition(page, id, ScrolledPosition(BarPosition(page, id), request, thumbPosition));
    // The apsis bars exist only on the Camera page; other pages reuse neither id for a bar.
    if ((id == control::kPeriapsis || id == control::kApoapsis) && TitleOf(page).Is(page::kCamera)) {
        // Both positions are read back from the bars, so the rule works on the clamped value. Only
        // the bar being moved is written back.
        int periapsis = BarPosition(page, control::kPeriapsis);
        int apoapsis = BarPosition(page, control::kApoapsis);
        if (ApplyApsisRule(id, periapsis, apoapsis)) {
            SetBarPosition(page, id, id == control::kPeriapsis ? periapsis : apoapsis);
        }
    }
    // Comes last so that the label shows the position after clamping and the apsis rule.
    UpdateValueLabel(page, id);
}

INT_PTR HandleNotify(HWND page, SettingsSheetState& sheet, const NMHDR& header, LPARAM lParam) {
    // Raised for every notification before its code is looked at, so the flag doesn't prove that a
    // value changed.
    if (sheet.hooks.settingsChanged != nullptr) sheet.hooks.settingsChanged->store(true);
    switch (header.code) {
        case PSN_APPLY:
            // Only pages that have been opened have a window and get this notification; settings
            // on the others keep their values in the record. On OK each opened page applies in
            // turn, so the scene hook can run more than once.
            ReadSettingsPage(page, *sheet.hooks.settings, sheet);
            if (reinterpret_cast<const PSHNOTIFY*>(lParam)->lParam && sheet.hooks.reinitScene) {
                // OK: the scene is rebuilt (ReinitScene stops the catalogue
                // loader first and starts it again on the new layout).
                sheet.hooks.reinitScene();
            }
            // Leaving the message result at 0 means PSNRET_NOERROR, which accepts the apply.
            return FALSE;
        case PSN_KILLACTIVE:
            // A result of FALSE lets the user leave the page, and returning TRUE makes the dialog
            // manager deliver that result. Nothing is read here, as the controls keep their values
            // until the apply.
            SetWindowLongPtrA(page, DWLP_MSGRESULT, FALSE);
            return TRUE;
        case PSN_QUERYCANCEL:
            *sheet.hooks.settings = sheet.settingsSnapshot;
            // FALSE lets the cancel go ahead, now that the record is back to the copy taken at
            // opening.
            return FALSE;
        case PSN_RESET:
        case PSN_HELP:
            SetWindowLongPtrA(page, DWLP_MSGRESULT, FALSE);
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

// Looks the bar up by page title and id together. Bars without a row, or with label id 0, are
// skipped, so it can be called for any bar once its position is set.
void UpdateValueLabel(HWND page, int barId) {
    const SettingRow* bar = FindSheetBar(TitleOf(page).text, barId);
    if (bar == nullptr || bar->sheet.labelId == 0) return;
    SetDlgItemTextA(page, bar->sheet.labelId, ValueLabelText(bar->sheet.label, BarPosition(page, barId)).c_str());
}

void InitSettingsPage(HWND page, Settings& record) {
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    const PageTitle title = TitleOf(page);

    for (const SettingRow& row : SettingRows()) {
        if (IsSheetControlOn(row, SheetControlKind::CheckBox, title.text)) {
            // Any non-zero value ticks the box, but reading the page stores 1: a stored 5 comes
            // back as 1.
            CheckDlgButton(page, row.sheet.id, row.number(record) != 0 ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    InitPageSpecials(page, title, record);
    for (const SettingRow& row : SettingRows()) {
        if (IsSheetControlOn(row, SheetControlKind::Bar, title.text)) {
            SetUpBar(page, row, static_cast<int>(row.number(record)));
        }
    }
}

// Copies one page's controls into the record, leaves the fields of other pages as they are, then
// hands the whole record to the write hook.
void ReadSettingsPage(HWND page, Settings& record, const SettingsSheetState& sheet) {
    const PageTitle title = TitleOf(page);
    for (const SettingRow& row : SettingRows()) {
        if (IsSheetControlOn(row, SheetControlKind::CheckBox, title.text)) {
            row.number(record) = IsTicked(page, row.sheet.id) ? 1 : 0;
        } else if (IsSheetControlOn(row, SheetControlKind::Bar, title.text)) {
            row.number(record) = static_cast<uint32_t>(BarPosition(page, row.sheet.id));
        }
    }
    ReadPageSpecials(page, title, record);
    // Called without the test that reinitScene gets, so this hook must always be callable.
    sheet.hooks.writeSettings(record);
}

INT_PTR CALLBACK SettingsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The page's copy of its PROPSHEETPAGE carries the sheet's state.
        SetWindowLongPtrA(page, DWLP_USER, reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
        // The state must be stored first: this line fetches it through SheetOf, and filling
        // controls can send messages back to this procedure.
        InitSettingsPage(page, *SheetOf(page)->hooks.settings);
        UpdateWindow(page);
        return TRUE;
    }
    SettingsSheetState* sheet = SheetOf(page);
    if (sheet == nullptr) return FALSE;  // before WM_INITDIALOG
    switch (message) {
        case WM_COMMAND:
            HandleCommand(page, *sheet, LOWORD(wParam));
            return TRUE;
        case WM_HSCROLL:
            // A zero lParam means the window's own scroll bar, which has no control id to look up.
            if (lParam != 0) HandleScroll(page, reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
            return FALSE;
        case WM_NOTIFY:
            return HandleNotify(page, *sheet, *reinterpret_cast<const NMHDR*>(lParam), lParam);
        default:
            return FALSE;
    }
}

INT_PTR ShowStoredSettingsSheet(HWND parent, const SettingsSheetHooks& hooks) {
    // Reading comes before the sheet opens, so the snapshot for Cancel holds the stored values. A
    // null record is left for ShowSettingsSheet to refuse.
    if (hooks.settings != nullptr) ReadSettings(*hooks.settings);
    return ShowSettingsSheet(parent, hooks);
}

INT_PTR ShowSettingsSheet(HWND parent, const SettingsSheetHooks& hooks) {
    if (hooks.settings == nullptr) {
        DebugLog("Settings sheet: no settings record to edit; not opened.\n");
        return -1;
    }
    SettingsSheetState sheet;
    sheet.hooks = hooks;
    sheet.settingsSnapshot = *hooks.settings;
    // The page templates are loaded from this module, so a parent must belong to the module that
    // holds them.
    HINSTANCE instance = parent != nullptr ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE))
                                           : GetModuleHandleA(nullptr);
    for (int i = 0; i < kSettingsPageCount; ++i) {
        PROPSHEETPAGEA& sheetPage = sheet.pages[i];
        sheetPage = {};
        sheetPage.dwSize = sizeof sheetPage;
        sheetPage.dwFlags = PSP_USETITLE | PSP_HASHELP;
        sheetPage.hInstance = instance;
        sheetPage.pszTemplate = MAKEINTRESOURCEA(kPageTemplates[i].templateId);
        sheetPage.pszTitle = kPageTemplates[i].title;
        sheetPage.pfnDlgProc = SettingsPageProc;
        // All pages share this one state by pointer, so a hook or snapshot is the same for each of
        // them.
        sheetPage.lParam = reinterpret_cast<LPARAM>(&sheet);
    }
    PROPSHEETHEADERA& header = sheet.header;
    header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP;
#if ORVANE_SAVER
    header.dwFlags |= PSH_NOAPPLYNOW;
#endif
    header.hwndParent = parent;
    header.hInstance = instance;
    header.pszCaption = "Orvane Settings...";
    header.nPages = kSettingsPageCount;
    header.nStartPage = 0;
    header.ppsp = sheet.pages;
    // Without PSH_MODELESS this returns only after the sheet closes, which keeps the local state
    // and page array alive for the pages. Failure is -1, the same value as for a missing record.
    return PropertySheetA(&header);
}

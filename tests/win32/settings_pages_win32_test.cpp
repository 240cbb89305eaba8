// The page templates against the tables the sheet's code works from, and the
// palette of the pixel formats the render window gets.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/palette_win32.h"
#include "host/render_window_win32.h"
#include "settings/settings_sheet_pages.h"
#include "settings/video_modes.h"
#include "support/plain_window_win32.h"

namespace {

struct PageTemplate {
    int id;
    const char* title;
    int width, height;
};

const PageTemplate kPages[] = {
    {2004, page::kCamera, 214, 95},        {107, page::kPlanet, 214, 95},
    {105, page::kOrbit, 214, 92},          {109, page::kRendering, 214, 86},
    {110, page::kMiscellaneous, 212, 97},  {2005, page::kLighting, 214, 92},
    {115, page::kNaturalSatellites, 214, 95}, {108, page::kAbout, 212, 111},
};

INT_PTR CALLBACK QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Pages are child windows: they need a parent to be created in.
HWND CreatePage(int templateId) {
    static HWND host = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), host, QuietProc, 0);
}

std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Each page is created from its template; every bar and check box the code
// reads exists there with the right kind, and each bar's label is a text.
TEST(SettingsPages, TemplatesHoldTheControlsTheCodeReads) {
    for (const PageTemplate& t : kPages) {
        SCOPED_TRACE(t.title);
        HWND page = CreatePage(t.id);
        ASSERT_NE(page, nullptr);
        char caption[81] = "";
        GetWindowTextA(page, caption, sizeof caption);
        EXPECT_STREQ(caption, t.title);
        RECT size = {0, 0, t.width, t.height};
        MapDialogRect(page, &size);
        RECT client;
        GetClientRect(page, &client);
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);

        for (const SettingRow& bar : SettingRows()) {
            if (!IsSheetControlOn(bar, SheetControlKind::Bar, t.title)) continue;
            HWND control = GetDlgItem(page, bar.sheet.id);
            ASSERT_NE(control, nullptr) << bar.sheet.id;
            EXPECT_EQ(ClassOf(control), "ScrollBar") << bar.sheet.id;
            EXPECT_EQ(GetWindowLongA(control, GWL_STYLE) & SBS_VERT, 0) << bar.sheet.id;
            if (bar.sheet.labelId == 0) continue;
            HWND label = GetDlgItem(page, bar.sheet.labelId);
            ASSERT_NE(label, nullptr) << bar.sheet.labelId;
            EXPECT_EQ(ClassOf(label), "Static") << bar.sheet.labelId;
            EXPECT_EQ(GetWindowLongA(label, GWL_STYLE) & SS_TYPEMASK, SS_CENTER) << bar.sheet.labelId;
        }
        for (const SettingRow& box : SettingRows()) {
            if (!IsSheetControlOn(box, SheetControlKind::CheckBox, t.title)) continue;
            HWND control = GetDlgItem(page, box.sheet.id);
            ASSERT_NE(control, nullptr) << box.sheet.id;
            EXPECT_EQ(ClassOf(control), "Button") << box.sheet.id;
            const LONG kind = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
            EXPECT_TRUE(kind == BS_AUTOCHECKBOX || kind == BS_AUTORADIOBUTTON) << box.sheet.id;
        }
        DestroyWindow(page);
    }
}

TEST(SettingsPages, ListsAndTheAboutPicture) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    struct List {
        int page, id;
    };
    for (const List& list : {List{2004, control::kTargetPlanet}, List{107, control::kLegendSize},
                             List{109, control::kVideoMode}, List{109, control::kMonitors}}) {
        HWND page = CreatePage(list.page);
        ASSERT_NE(page, nullptr);
        HWND combo = GetDlgItem(page, list.id);
        ASSERT_NE(combo, nullptr) << list.id;
        const LONG style = GetWindowLongA(combo, GWL_STYLE);
        EXPECT_EQ(style & 3, CBS_DROPDOWNLIST) << list.id;
        EXPECT_EQ(style & CBS_SORT, 0) << list.id;
        DestroyWindow(page);
    }
    HBITMAP picture = LoadBitmapA(instance, MAKEINTRESOURCEA(106));
    ASSERT_NE(picture, nullptr);
    BITMAP info = {};
    GetObjectA(picture, sizeof info, &info);
    EXPECT_GT(info.bmWidth, 0);
    DeleteObject(picture);
}

std::string TextOf(HWND window) {
    char text[128] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Width and height in pixels of text drawn in the control's own font, with
// "&" mnemonics taken out as the control does.
SIZE TextExtent(HWND control, const std::string& text) {
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT box = {0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), -1, &box, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return {box.right, box.bottom};
}

// Fills the lists as the sheet does.
void FillLists(HWND page) {
    const auto add = [page](int id, const std::string& entry) {
        SendDlgItemMessageA(page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    };
    for (const char* name : {"targetplanet", "legendsize", "monitors"}) {
        const SettingRow& row = *FindSetting(name);
        for (int i = 0; i < row.choiceCount; ++i) add(row.sheet.id, row.choices[i].label);
    }
    for (const VideoMode& mode : VideoModeTable) add(control::kVideoMode, VideoModeText(mode));
}

// Pixels a control needs beside its text: a check box's box and gap, a push
// button's frame, a closed list's arrow button and frame, and for all of them
// a little room to spare.
int FrameAround(HWND control) {
    const std::string kind = ClassOf(control);
    if (kind == "ComboBox") return GetSystemMetrics(SM_CXVSCROLL) + 8;
    if (kind == "Button") {
        const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return 8;
        return GetSystemMetrics(SM_CXMENUCHECK) + 6;
    }
    return 4;
}

// Every caption, check box, button and list entry fits its control in the
// font the dialog really gets (under Wine and on scaled Windows it is wider
// than MS Sans Serif), and no two controls that show text overlap.
TEST(SettingsPages, EveryCaptionAndListEntryFits) {
    for (const PageTemplate& t : kPages) {
        SCOPED_TRACE(t.title);
        HWND page = CreatePage(t.id);
        ASSERT_NE(page, nullptr);
        FillLists(page);
        RECT pageRect;
        GetClientRect(page, &pageRect);
        std::vector<HWND> shown;
        for (HWND control = GetWindow(page, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT)) {
            const std::string kind = ClassOf(control);
            if (kind == "Static" && (GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) continue;
            if (kind != "Static" && kind != "Button" && kind != "ComboBox") continue;
            std::vector<std::string> texts;
            if (kind == "ComboBox") {
                const int count = static_cast<int>(SendMessageA(control, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < count; ++i) {
                    char entry[128] = "";
                    SendMessageA(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
                    texts.push_back(entry);
                }
            } else {
                texts.push_back(TextOf(control));
            }
            RECT client;
            GetClientRect(control, &client);
            for (const std::string& text : texts) {
                if (text.empty()) continue;
                const SIZE extent = TextExtent(control, text);
                EXPECT_LE(extent.cx + FrameAround(control), client.right)
                    << "control " << GetDlgCtrlID(control) << " cuts off \"" << text << "\"";
            }
            RECT rect;
            GetWindowRect(control, &rect);
            MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&rect), 2);
            EXPECT_LE(rect.right, pageRect.right) << "control " << GetDlgCtrlID(control) << " leaves the page";
            for (HWND other : shown) {
                RECT otherRect, overlap;
                GetWindowRect(other, &otherRect);
                MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&otherRect), 2);
                EXPECT_FALSE(IntersectRect(&overlap, &rect, &otherRect))
                    << "controls " << GetDlgCtrlID(control) << " and " << GetDlgCtrlID(other) << " overlap";
            }
            shown.push_back(control);
        }
        DestroyWindow(page);
    }
}

TEST(Palette, TrueColourFormatsGetNone) {
    PlainWindow plain(32, 32);
    ASSERT_NE(plain.window(), nullptr);
    HDC dc = plain.dc();
    EXPECT_EQ(SetupPalette(dc), nullptr) << "no pixel format yet";
    SetupPixelFormat(dc);
    EXPECT_EQ(SetupPalette(dc), nullptr) << "a 32-bit format needs no palette";
    EXPECT_EQ(WMQueryNewPalette(plain.window(), dc, nullptr), 0);
}

}  // namespace

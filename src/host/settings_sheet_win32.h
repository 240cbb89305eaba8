#pragma once
// The tabbed settings sheet: eight pages that edit the settings record they are
// handed (the program's live one), store it when applied, restore it on Cancel
// and re-initialise the scene on OK.
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <functional>

#include "settings/settings.h"

constexpr int kSettingsPageCount = 8;

// The record the sheet edits, how an applied page stores it, how OK
// re-initialises the scene and which flag tells the frames that the record
// changed (nothing to re-initialise and no flag when empty: the saver's
// configuration has no scene).
struct SettingsSheetHooks {
    // The owner's record, which outlives the modal sheet; without one no sheet
    // opens.
    Settings* settings = nullptr;
    std::function<bool(const Settings&)> writeSettings = [](const Settings& s) { return WriteSettings(s); };
    std::function<void()> reinitScene;
    std::atomic<bool>* settingsChanged = nullptr;
};

// The sheet while it is open: owned by ShowSettingsSheet for as long as the
// modal sheet runs, and reached by every page through its DWLP_USER.
struct SettingsSheetState {
    // The whole live record as it was when the sheet opened; Cancel restores it.
    Settings settingsSnapshot{};
    PROPSHEETPAGEA pages[kSettingsPageCount]{};
    PROPSHEETHEADERA header{};
    SettingsSheetHooks hooks;
};

// Runs the sheet modally over parent on the hooks' record as the program holds
// it; returns the property sheet's result (-1 without a record).
INT_PTR ShowSettingsSheet(HWND parent, const SettingsSheetHooks& hooks);
// The same for a program that has not read the settings: the saver's
// configuration reads the store once into the hooks' record, then shows it.
INT_PTR ShowStoredSettingsSheet(HWND parent, const SettingsSheetHooks& hooks);

// The dialog procedure of every page.
INT_PTR CALLBACK SettingsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Fills the page's controls from the record.
void InitSettingsPage(HWND page, Settings& record);
// Reads the page's controls into the record and stores the record the way the
// sheet's hooks say.
void ReadSettingsPage(HWND page, Settings& record, const SettingsSheetState& sheet);
// Shows the bar's position (or the body count it stands for) in its label.
void UpdateValueLabel(HWND page, int barId);

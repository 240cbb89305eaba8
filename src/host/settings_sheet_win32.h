#pragma once
// The tabbed settings sheet: eight pages that edit the live settings record,
// store it when applied, restore it on Cancel and re-initialise the scene on OK.
#include <windows.h>
#include <commctrl.h>

#include "settings/settings.h"

constexpr int kSettingsPageCount = 8;

struct SettingsSheetState {
    // The whole live record as it was when the sheet opened; Cancel restores it.
    Settings settingsSnapshot{};
    PROPSHEETPAGEA pages[kSettingsPageCount]{};
    PROPSHEETHEADERA header{};
    // How an applied page stores the record and how OK re-initialises the scene.
    bool (*writeSettings)(const Settings&);
    void (*reinitScene)();
};
extern SettingsSheetState settingsSheet;

// Runs the sheet modally over parent on the record as the program holds it;
// returns the property sheet's result.
INT_PTR ShowSettingsSheet(HWND parent);
// The same for a program that has not read the settings: the saver's
// configuration reads the store once, then shows it.
INT_PTR ShowStoredSettingsSheet(HWND parent);

// The dialog procedure of every page.
INT_PTR CALLBACK SettingsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Fills the page's controls from the record.
void InitSettingsPage(HWND page, Settings& record);
// Reads the page's controls into the record and stores the record.
void ReadSettingsPage(HWND page, Settings& record);
// Shows the bar's position (or the body count it stands for) in its label.
void UpdateValueLabel(HWND page, int barId);

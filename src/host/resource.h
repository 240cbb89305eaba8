#pragma once
// Resource identifiers shared by the resource script and the code.
#define IDS_DESCRIPTION 1
#define IDR_MAIN_MENU 103
#define IDI_ORVANE 111
#define IDM_EXIT 40001
#define IDM_ALL_SETTINGS 40002
#define IDM_HELP 40004

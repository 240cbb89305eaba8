#pragma once
// How the C library's heap hands memory back to the system on Linux.

// Makes every block of a quarter megabyte or more a mapping of its own,
// returned to the system as soon as it is freed, and keeps the top of the
// heap from being handed back and taken again frame after frame. Called
// first thing in main.
void ReturnLargeBlocksToSystem();

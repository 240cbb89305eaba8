#pragma once
// How the C library's heap hands memory back to the system on Linux.

// Makes every block of a quarter megabyte or more a mapping of its own,
// returned to the system as soon as it is freed. Called first thing in main.
void ReturnLargeBlocksToSystem();

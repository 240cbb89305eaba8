#pragma once
// What the system has counted for this process: its processor time, split
// into user and kernel time, its minor page faults, and how long ago it
// started (so figures read as time since start, not as a date).

struct ProcessCounters {
    double userSeconds = 0;    // all threads, those that ended included
    double kernelSeconds = 0;
    long long minorFaults = 0;  // pages mapped in without reading a file
};

// False, with zeros, where the system does not tell.
bool ReadProcessCounters(ProcessCounters& counters);

// Seconds since the process was created, before the program's own code ran;
// negative where the system does not tell.
double SecondsSinceProcessStart();

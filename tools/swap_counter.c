/* Counts the buffer swaps of any GL program from outside it, so frame rates
 * are measured the same way whatever the program reports about itself.
 * Preloaded (LD_PRELOAD) into the program, it wraps glXSwapBuffers and
 * eglSwapBuffers and adds one to a 64-bit counter in the file named by
 * SWAP_COUNTER_FILE, shared by mmap so a reader sees it live. Wine finds
 * glXGetProcAddressARB with dlsym on its own handle of libGL and looks the
 * swap up through it, so dlsym and glXGetProcAddress(ARB) hand out wrappers
 * too. Built by tools/measure-frame-rate. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

typedef void (*GlxSwap)(void *display, unsigned long drawable);
typedef unsigned (*EglSwap)(void *display, void *surface);
typedef void *(*Lookup)(void *handle, const char *name);
typedef void *(*ProcLookup)(const unsigned char *name);

static uint64_t *counter;
static pthread_once_t counterOnce = PTHREAD_ONCE_INIT;
static GlxSwap realGlxSwap;
static EglSwap realEglSwap;
static ProcLookup realGetProcAddress;
static ProcLookup realGetProcAddressArb;

static void MapCounter(void) {
    const char *path = getenv("SWAP_COUNTER_FILE");
    if (path == NULL) return;
    int fd = open(path, O_RDWR | O_CREAT, 0644);
    if (fd < 0) return;
    struct stat info;
    /* Another process of the same run may have made it already. */
    if (fstat(fd, &info) == 0 && info.st_size < (off_t)sizeof *counter &&
        ftruncate(fd, sizeof *counter) != 0) {
        close(fd);
        return;
    }
    void *mapped = mmap(NULL, sizeof *counter, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (mapped != MAP_FAILED) counter = mapped;
}

static void CountSwap(void) {
    pthread_once(&counterOnce, MapCounter);
    if (counter != NULL) __atomic_add_fetch(counter, 1, __ATOMIC_RELAXED);
}

static void *RealDlsym(void *handle, const char *name) {
    static Lookup real;
    if (real == NULL) real = (Lookup)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
    if (real == NULL) real = (Lookup)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
    return real(handle, name);
}

void glXSwapBuffers(void *display, unsigned long drawable) {
    if (realGlxSwap == NULL) realGlxSwap = (GlxSwap)RealDlsym(RTLD_NEXT, "glXSwapBuffers");
    CountSwap();
    realGlxSwap(display, drawable);
}

unsigned eglSwapBuffers(void *display, void *surface) {
    if (realEglSwap == NULL) realEglSwap = (EglSwap)RealDlsym(RTLD_NEXT, "eglSwapBuffers");
    CountSwap();
    return realEglSwap(display, surface);
}

void *glXGetProcAddress(const unsigned char *name);
void *glXGetProcAddressARB(const unsigned char *name);

/* The wrapper for a looked-up name, after noting what it wraps; else NULL. */
static void *Wrapper(const char *name, void *real) {
    if (name == NULL || real == NULL) return NULL;
    if (strcmp(name, "glXSwapBuffers") == 0) {
        if (real != (void *)glXSwapBuffers) realGlxSwap = (GlxSwap)real;
        return (void *)glXSwapBuffers;
    }
    if (strcmp(name, "eglSwapBuffers") == 0) {
        if (real != (void *)eglSwapBuffers) realEglSwap = (EglSwap)real;
        return (void *)eglSwapBuffers;
    }
    if (strcmp(name, "glXGetProcAddress") == 0) {
        if (real != (void *)glXGetProcAddress) realGetProcAddress = (ProcLookup)real;
        return (void *)glXGetProcAddress;
    }
    if (strcmp(name, "glXGetProcAddressARB") == 0) {
        if (real != (void *)glXGetProcAddressARB) realGetProcAddressArb = (ProcLookup)real;
        return (void *)glXGetProcAddressARB;
    }
    return NULL;
}

void *dlsym(void *handle, const char *name) {
    void *real = RealDlsym(handle, name);
    void *wrapper = Wrapper(name, real);
    return wrapper != NULL ? wrapper : real;
}

static void *WrapProc(ProcLookup *real, const char *lookupName, const unsigned char *name) {
    if (*real == NULL) *real = (ProcLookup)RealDlsym(RTLD_NEXT, lookupName);
    void *found = *real != NULL ? (*real)(name) : NULL;
    void *wrapper = Wrapper((const char *)name, found);
    return wrapper != NULL ? wrapper : found;
}

void *glXGetProcAddress(const unsigned char *name) {
    return WrapProc(&realGetProcAddress, "glXGetProcAddress", name);
}
void *glXGetProcAddressARB(const unsigned char *name) {
    return WrapProc(&realGetProcAddressArb, "glXGetProcAddressARB", name);
}

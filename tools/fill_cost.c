/* What this machine's GL charges, in processor time, to fill the whole view
 * once: the floor under any frame that covers the view with a pass, such as
 * the Milky Way band. A 1024x768 double-buffered window on the same kind of
 * visual the program asks for (RGBA, depth) draws each pass below over and
 * over, unpaced; the processor time of every thread of the process
 * (getrusage) over the timed frames is divided by their number. Each pass is
 * printed with its processor time per frame and its cost beyond clearing and
 * presenting the frame, the first row.
 *
 * The textured passes sample a 1024x512 RGB map, as the band's, magnified
 * about four times; the meshes are cells of 128 and 32 pixels drawn as quad
 * strips, as the band's sphere is seen on screen. Built and run by
 * tools/measure-fill-cost. */
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>

enum { kWidth = 1024, kHeight = 768, kMapWidth = 1024, kMapHeight = 512 };
enum { kWarmUpFrames = 60, kTimedFrames = 300 };

struct Pass {
    const char *name;
    int textured;  /* 0 flat colour, 1 nearest, 2 linear */
    int cellPixels;  /* 0: no pass, only the clear */
};

static const struct Pass kPasses[] = {
    {"clear and present only", 0, 0},
    {"flat colour, one quad", 0, kWidth},
    {"nearest map, one quad", 1, kWidth},
    {"linear map, one quad", 2, kWidth},
    {"linear map, 128-pixel cells", 2, 128},
    {"linear map, 32-pixel cells", 2, 32},
};

static double ProcessMilliseconds(void) {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

/* The view covered by cells of `cellPixels`, each a quad strip's step, with
 * map coordinates a quarter of the map across the view. */
static void DrawCells(int cellPixels) {
    const int columns = kWidth / cellPixels;
    const int rows = kHeight / cellPixels > 0 ? kHeight / cellPixels : 1;
    for (int row = 0; row < rows; ++row) {
        glBegin(GL_QUAD_STRIP);
        for (int column = 0; column <= columns; ++column) {
            for (int edge = 1; edge >= 0; --edge) {
                const double x = (double)column / columns;
                const double y = (double)(row + edge) / rows;
                glTexCoord2d(0.25 * x, 0.375 * y);
                glVertex2d(x * kWidth, y * kHeight);
            }
        }
        glEnd();
    }
}

static unsigned MakeMap(void) {
    static unsigned char texels[kMapWidth * kMapHeight * 3];
    unsigned seed = 1;
    for (size_t i = 0; i < sizeof texels; ++i) {
        seed = seed * 1103515245u + 12345u;
        texels[i] = (unsigned char)(seed >> 24);
    }
    unsigned map = 0;
    glGenTextures(1, &map);
    glBindTexture(GL_TEXTURE_2D, map);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kMapWidth, kMapHeight, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    return map;
}

int main(void) {
    Display *display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "fill_cost: cannot open the X display\n");
        return 1;
    }
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 1, GLX_GREEN_SIZE, 1,
                        GLX_BLUE_SIZE, 1, GLX_DEPTH_SIZE, 16, None};
    XVisualInfo *visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (visual == NULL) {
        fprintf(stderr, "fill_cost: no double-buffered RGBA visual with a depth buffer\n");
        return 1;
    }
    const Window root = RootWindow(display, DefaultScreen(display));
    XSetWindowAttributes set = {0};
    set.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    const Window window = XCreateWindow(display, root, 0, 0, kWidth, kHeight, 0, visual->depth, InputOutput,
                                        visual->visual, CWColormap, &set);
    XMapWindow(display, window);
    GLXContext context = glXCreateContext(display, visual, NULL, True);
    if (context == NULL || !glXMakeCurrent(display, window, context)) {
        fprintf(stderr, "fill_cost: cannot make an OpenGL context\n");
        return 1;
    }
    printf("fill cost of a %dx%d view on %s: processor ms a frame (all threads), %d frames a pass\n", kWidth,
           kHeight, (const char *)glGetString(GL_RENDERER), kTimedFrames);

    const unsigned map = MakeMap();
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, 0, kHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    double baseline = 0;
    for (size_t p = 0; p < sizeof kPasses / sizeof kPasses[0]; ++p) {
        const struct Pass *pass = &kPasses[p];
        const GLint filter = pass->textured == 1 ? GL_NEAREST : GL_LINEAR;
        glBindTexture(GL_TEXTURE_2D, map);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        if (pass->textured) glEnable(GL_TEXTURE_2D); else glDisable(GL_TEXTURE_2D);
        glColor3f(0.55f, 0.55f, 0.55f);
        double start = 0;
        for (int frame = 0; frame < kWarmUpFrames + kTimedFrames; ++frame) {
            if (frame == kWarmUpFrames) {
                glFinish();
                start = ProcessMilliseconds();
            }
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (pass->cellPixels > 0) DrawCells(pass->cellPixels);
            glXSwapBuffers(display, window);
        }
        glFinish();
        const double perFrame = (ProcessMilliseconds() - start) / kTimedFrames;
        if (p == 0) baseline = perFrame;
        printf("  %-28s %6.2f ms", pass->name, perFrame);
        if (p > 0) printf("  (%+.2f ms over the first row)", perFrame - baseline);
        printf("\n");
    }
    glXMakeCurrent(display, None, NULL);
    glXDestroyContext(display, context);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}

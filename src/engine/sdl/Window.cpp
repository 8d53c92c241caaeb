/*
 * Opens the window, gathers its input and shows frames over one of two backends: an SDL renderer,
 * or the window's own surface when no hardware renderer is made. Present stores the viewport the
 * drawer returns, and WaitEvents uses it to turn mouse positions into canvas units. Window events
 * raise a flag that TakeExposed reads and lowers, so the caller knows when to draw again. A failed
 * start leaves the drawer empty, which IsOpen reports.
 */
#include "engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace engine::sdl {

namespace {
struct WindowDestroy {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDestroy {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
}  // namespace

// In surface mode renderer stays empty and drawer works through surface_renderer; otherwise it is
// the other way round. drawer uses whichever is set, so it has to be released before it.
struct Window::Impl {
  bool video_ready = false;
  std::unique_ptr<SDL_Window, WindowDestroy> window;
  std::unique_ptr<SDL_Renderer, RendererDestroy> renderer;
  std::unique_ptr<Renderer> drawer;
  // Without a GPU the frame is painted straight into the window's surface.
  bool surface_mode = false;
  // Borrowed from SDL and not freed here; kept to notice when the window gets another one.
  SDL_Surface* surface = nullptr;
  std::unique_ptr<SDL_Renderer, RendererDestroy> surface_renderer;
  Viewport viewport;
  bool exposed = true;  // nothing drawn yet
  unsigned frames = 0;
  int awake = -1;  // -1 until the game first says, then 0 or 1

  void OutputSize(int& w, int& h) const {
    w = h = 0;
    if (surface_mode) {
      SDL_GetWindowSizeInPixels(window.get(), &w, &h);
    } else if (renderer) {
      SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    }
  }

  // The window's surface when it can be painted directly (32-bit, red in the third byte).
  bool PrepareSurface() {
    // SDL gives a window a new surface after a resize, so Present asks again for each frame
    // instead of relying on the old pointer.
    SDL_Surface* now = SDL_GetWindowSurface(window.get());
    if (now == nullptr || now->format->BytesPerPixel != 4 || now->format->Rmask != 0x00FF0000u) return false;
    // The old drawer goes first because it uses the renderer being replaced. surface is set last,
    // so after a failure the next call tries again.
    if (now != surface) {
      drawer.reset();
      surface_renderer.reset(SDL_CreateSoftwareRenderer(now));
      if (!surface_renderer) return false;
      drawer = std::make_unique<Renderer>(surface_renderer.get(), now);
      surface = now;
    }
    return true;
  }

  ui::PointerEvent ToCanvas(ui::PointerEvent e, float px, float py) const {
    // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
    int ww = 0, wh = 0, rw = 0, rh = 0;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    OutputSize(rw, rh);
    const float sx = ww > 0 ? static_cast<float>(rw) / ww : 1;
    const float sy = wh > 0 ? static_cast<float>(rh) / wh : 1;
    // Goes from window points to output pixels, then out of the letterbox. In a window 400 points
    // and 800 pixels wide, point 100 is pixel 200; with viewport.x 40 and scale 0.5 that is canvas
    // x 320.
    e.x = (px * sx - viewport.x) / viewport.scale;
    e.y = (py * sy - viewport.y) / viewport.scale;
    return e;
  }
};

Window::Window(const WindowOptions& options) : impl_(std::make_unique<Impl>()) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("no video: ") + SDL_GetError());
    return;
  }
  impl_->video_ready = true;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  impl_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!impl_->window) {
    Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    return;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  if (!options.software) impl_->renderer.reset(SDL_CreateRenderer(impl_->window.get(), -1, flags));
  if (!impl_->renderer) {
    Log::Info(std::string("no hardware renderer, drawing in software: ") + SDL_GetError());
    impl_->surface_mode = true;
    if (impl_->PrepareSurface()) return;
    // Back to the renderer path, now with SDL's software renderer, for a surface that can't be
    // painted directly.
    impl_->surface_mode = false;
    impl_->renderer.reset(SDL_CreateRenderer(impl_->window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!impl_->renderer) {
    Log::Error(std::string("no renderer: ") + SDL_GetError());
    return;
  }
  impl_->drawer = std::make_unique<Renderer>(impl_->renderer.get());
}

// The resets are explicit because the members would otherwise be destroyed after SDL's video has
// been shut down. The order runs from user to used: drawer, renderers, window, video.
Window::~Window() {
  impl_->drawer.reset();
  impl_->surface_renderer.reset();
  impl_->renderer.reset();
  impl_->window.reset();
  if (impl_->video_ready) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::IsOpen() const { return impl_->drawer != nullptr; }

bool Window::WaitEvents(std::vector<ui::PointerEvent>& out, double seconds) {
  bool open = true;
  SDL_Event e;
  // Rounded up: a wait cut to 0 ms would spin on the event queue for the rest of the step.
  const int wait_ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
  // Only the first event is waited for; the loop then polls until the queue is empty. 0.0004 s
  // gives 1 ms, while 0 or less just polls.
  bool have = wait_ms > 0 ? SDL_WaitEventTimeout(&e, wait_ms) != 0 : SDL_PollEvent(&e) != 0;
  int mx = 0, my = 0;
  for (; have; have = SDL_PollEvent(&e) != 0) {
    using Type = ui::PointerEvent::Type;
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            impl_->exposed = true;
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        out.push_back(impl_->ToCanvas(
            {e.type == SDL_MOUSEBUTTONDOWN ? Type::Down : Type::Up, 0, 0, 0, 0},
            static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        out.push_back(impl_->ToCanvas({Type::Move, 0, 0, 0, 0}, static_cast<float>(e.motion.x),
                                      static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEWHEEL:
        // The position is the mouse's current one, asked for separately from the scroll amount.
        SDL_GetMouseState(&mx, &my);
        out.push_back(impl_->ToCanvas({Type::Wheel, 0, 0, e.wheel.preciseY, 0},
                                      static_cast<float>(mx), static_cast<float>(my)));
        break;
      default:
        break;  // touches arrive as mouse events (SDL_HINT_TOUCH_MOUSE_EVENTS)
    }
  }
  return open;
}

void Window::Present(const ui::DrawList& list) {
  if (impl_->surface_mode) {
    // When the surface can't be prepared the frame is skipped and the previous viewport stays in
    // use.
    if (!impl_->PrepareSurface()) return;
    impl_->viewport = impl_->drawer->Draw(list);
    SDL_UpdateWindowSurface(impl_->window.get());
    return;
  }
  if (!impl_->drawer) return;
  impl_->viewport = impl_->drawer->Draw(list);
  // Textures of images that were released go now and then, not every frame.
  if (++impl_->frames % 600 == 0) impl_->drawer->ReleaseUnused();
  SDL_RenderPresent(impl_->renderer.get());
}

// Reading clears the flag, so several window events between two calls count as one. It starts out
// true, so the first call returns true.
bool Window::TakeExposed() { return std::exchange(impl_->exposed, false); }

void Window::PixelSize(int& w, int& h) const { impl_->OutputSize(w, h); }

void Window::KeepAwake(bool awake) {
  // The starting -1 equals neither value, so the first call gets through even with false.
  if (impl_->awake == static_cast<int>(awake)) return;
  impl_->awake = static_cast<int>(awake);
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace engine::sdl

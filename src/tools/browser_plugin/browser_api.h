#pragma once
// The entry points of the on-demand browser library "vmr_browser", resolved by
// name with QLibrary so the program itself does not link Qt WebEngine.
class QWidget;
class QUrl;

extern "C" {
// Creates the embedded browser as a child of `parent`.
using VmrCreateBrowser = QWidget* (*)(QWidget* parent);
// Makes a browser made by vmr_create_browser navigate to `url`.
using VmrBrowserLoad = void (*)(QWidget* browser, const QUrl& url);
}

inline constexpr char kVmrBrowserLibrary[] = "vmr_browser";
inline constexpr char kVmrCreateBrowser[] = "vmr_create_browser";
inline constexpr char kVmrBrowserLoad[] = "vmr_browser_load";

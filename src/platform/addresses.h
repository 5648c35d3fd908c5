#pragma once
// The program's web and mail addresses, kept in one place.

namespace app::addresses {

// The product's web page: the start page's link and the menu's web link.
inline constexpr char productWebAddress[] = "http://www.velmar.example/torvenk/";

// The recommendation mail: the firm's Moscow web site and the two downloads.
inline constexpr char moscowSiteHost[] = "www.velmar-msk.example";
inline constexpr char rarDownloadAddress[] = "http://www.velmar-msk.example/download/torvenk5.rar";
inline constexpr char sfxDownloadAddress[] = "http://www.velmar-msk.example/download/torvenk5.exe";

// The branch-offices page, opened over a modem connection.
inline constexpr char branchesPageAddress[] = "http://www.velmar.example/filials/";

// The report footer's author and web-address lines.
inline constexpr char reportAuthorLine[] = "Автор программы: Отдел информационных технологий ВМР, 2004-2026";
inline constexpr char reportWebLine[] = "www.velmar.example/torvenk, 2004-2026";

}  // namespace app::addresses

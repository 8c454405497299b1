// A printer's web page: the URL only from numeric addresses, the browser
// found through the desktop's default for HTML and started with the URL as
// its only argument.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/printer_text.h"
#include "app/web_page.h"
#include "app/xdg_default_application.h"
#include "frame_fixture.h"

using namespace qolmax;
using namespace qolmax::test;

namespace {

// Follows a printer record from its address fields to a started browser: web_page_url makes the
// URL, find_browser looks up the desktop entry and its program, and open_web_page_from joins the
// two. FakeDesktop points the XDG variables at a temporary folder, so lookups see only the entries
// a test writes and not those of the machine. One test starts a real process and reads back its
// arguments, while another passes a recording starter to show when nothing is started. The
// variables belong to the whole process, so a FakeDesktop has to end before code that needs the
// real ones.
constexpr devlib::AddressFamily kV4 = devlib::AddressFamily::kIpv4;
constexpr devlib::AddressFamily kV6 = devlib::AddressFamily::kIpv6;

// A failed QVERIFY here marks the test as failed but returns only from this helper, so the caller
// runs on. The file is closed before it is made executable, since Linux refuses to run a program
// that is still open for writing.
void write_file(const QString& path, const QByteArray& text, bool executable = false) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  file.close();
  if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// A desktop whose default for text/html is a fake browser that writes its
// arguments, one a line, to args.txt; a program folder with or without the
// probe file.
struct FakeDesktop {
  QTemporaryDir root;
  QString program_dir() const { return root.path() + QStringLiteral("/program/"); }
  QString args_file() const { return root.path() + QStringLiteral("/args.txt"); }
  QByteArray saved_config, saved_data, saved_dirs, saved_config_dirs;

  // The nodata and noconfig folders don't exist at this point, which leaves the home folders as
  // the only source; a test may create them later to act as the system-wide level.
  FakeDesktop(bool with_probe, const QByteArray& exec_line) {
    saved_config = qgetenv("XDG_CONFIG_HOME");
    saved_data = qgetenv("XDG_DATA_HOME");
    saved_dirs = qgetenv("XDG_DATA_DIRS");
    saved_config_dirs = qgetenv("XDG_CONFIG_DIRS");
    const QString r = root.path();
    qputenv("XDG_CONFIG_HOME", (r + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (r + "/data").toUtf8());
    qputenv("XDG_DATA_DIRS", (r + "/nodata").toUtf8());
    qputenv("XDG_CONFIG_DIRS", (r + "/noconfig").toUtf8());
    write_file(r + "/config/mimeapps.list", "[Default Applications]\ntext/html=fake-browser.desktop;\n");
    write_file(r + "/data/applications/fake-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Fake\nExec=" + exec_line + "\n");
    // The script writes to a .tmp name and renames it at the end, so once args.txt exists its
    // content is complete. The space in the program's name makes unquoted handling of the path
    // fail.
    write_file(r + "/bin/fake browser",
               "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + args_file().toUtf8() + ".tmp\"\n"
               "mv \"" + args_file().toUtf8() + ".tmp\" \"" + args_file().toUtf8() + "\"\n",
               true);
    QDir().mkpath(program_dir());
    if (with_probe) write_file(program_dir() + QLatin1String(kBrowserProbeFile), "<html></html>");
  }
  // A variable that was unset before comes back as an empty one, which the XDG base directory
  // rules treat as unset.
  ~FakeDesktop() {
    qputenv("XDG_CONFIG_HOME", saved_config);
    qputenv("XDG_DATA_HOME", saved_data);
    qputenv("XDG_DATA_DIRS", saved_dirs);
    qputenv("XDG_CONFIG_DIRS", saved_config_dirs);
  }
  // The quotes hold the path with its space together as one word, and %u is the place for the URL
  // in an Exec line.
  QByteArray quoted_browser() const { return "\"" + root.path().toUtf8() + "/bin/fake browser\" %u"; }
};

// Both fields are overwritten, so an empty string means the record has no address of that family.
devlib::DeviceRecord with_addresses(const char* v4, const char* v6) {
  devlib::DeviceRecord r = make_record(1);
  devlib::set_field_text(r.ipv4_address, v4);
  devlib::set_field_text(r.ipv6_access_address, v6);
  return r;
}

}  // namespace

class WebPageTest : public QObject {
  Q_OBJECT

 private slots:
  void url_from_numeric_addresses_only() {
    struct Case {
      const char* v4;
      const char* v6;
      devlib::AddressFamily family;
      const char* url;  // null: nothing opens
    };
    // A zone's percent sign must itself be escaped in a URL, so the zone %2 becomes %252 and %eth0
    // becomes %25eth0. The refused rows include a path, an option or a bracket after the address,
    // a host name, an address of three parts, an empty zone, and an IPv4 address in the IPv6
    // field.
    const Case cases[] = {
        {"198.18.1.1", "", kV4, "http://198.18.1.1"},
        {"", "2001:db8::1", kV6, "http://[2001:db8::1]"},
        {"", "fe80::280:92ff:fe00:1%2", kV6, "http://[fe80::280:92ff:fe00:1%252]"},
        {"", "fe80::1%eth0", kV6, "http://[fe80::1%25eth0]"},
        {"", "", kV4, nullptr},
        {"", "", kV6, nullptr},
        {"198.18.1.1/evil", "", kV4, nullptr},
        {"198.18.1.1 --new-window", "", kV4, nullptr},
        {"printer.example", "", kV4, nullptr},
        {"198.18.1", "", kV4, nullptr},
        {"", "2001:db8::1]/x", kV6, nullptr},
        {"", "fe80::1%", kV6, nullptr},
        {"", "fe80::1%eth0/../x", kV6, nullptr},
        {"", "fe80::1%e th0", kV6, nullptr},
        {"", "198.18.1.1", kV6, nullptr},
    };
    for (const Case& c : cases) {
      const std::optional<QString> url = web_page_url(with_addresses(c.v4, c.v6), c.family);
      if (c.url == nullptr) {
        QVERIFY2(!url, c.family == kV4 ? c.v4 : c.v6);
      } else {
        QVERIFY2(url.has_value(), c.url);
        QCOMPARE(*url, QString::fromLatin1(c.url));
      }
    }
  }

  void exec_program_word_unquotes() {
    QCOMPARE(exec_program_word(QStringLiteral("firefox-esr %u")), QStringLiteral("firefox-esr"));
    QCOMPARE(exec_program_word(QStringLiteral("\"/opt/my browser/run\" --x %U")), QStringLiteral("/opt/my browser/run"));
    // Without the C++ escapes the input is "/opt/a\\b\"c" with its outer quotes; inside quotes a
    // backslash pair gives one backslash and \" gives a quote, so the word is /opt/a\b"c.
    QCOMPARE(exec_program_word(QStringLiteral("\"/opt/a\\\\b\\\"c\"")), QStringLiteral("/opt/a\\b\"c"));
    // A quote that is never closed gives no program at all, not the rest of the line.
    QCOMPARE(exec_program_word(QStringLiteral("\"/unterminated")), QString());
    QCOMPARE(exec_program_word(QString()), QString());
  }

  // The real start: a detached process that receives the URL as its one
  // argument, no shell in between (the program path has a space).
  void fake_browser_receives_the_url_alone() {
    // The Exec line is left empty because the browser's path depends on the temporary folder,
    // which exists only once the object is built.
    FakeDesktop desktop(true, QByteArray());
    FakeDesktop* d = &desktop;
    {
      // Rewrite the entry with the quoted path now that the folder is known.
      write_file(d->root.path() + "/data/applications/fake-browser.desktop",
                 "[Desktop Entry]\nType=Application\nExec=" + d->quoted_browser() + "\n");
    }
    const std::optional<QString> browser = find_browser(d->program_dir());
    QVERIFY(browser.has_value());
    QCOMPARE(*browser, d->root.path() + QStringLiteral("/bin/fake browser"));
    for (const auto& [family, expected] :
         {std::pair{kV4, QStringLiteral("http://198.18.1.7")},
          std::pair{kV6, QStringLiteral("http://[fe80::7%25qz1]")}}) {
      // Without this the second round would find the first round's file and compare the IPv4 URL.
      QFile::remove(d->args_file());
      // The record holds both addresses in both rounds, so the family alone decides which one is
      // opened.
      QVERIFY(open_web_page_from(d->program_dir(), with_addresses("198.18.1.7", "fe80::7%qz1"), family));
      QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(d->args_file()), 10000);
      QFile args(d->args_file());
      QVERIFY(args.open(QIODevice::ReadOnly));
      // The script prints one line for each argument, so a URL that was split or joined by another
      // argument would not match this single line.
      QCOMPARE(QString::fromUtf8(args.readAll()), expected + u'\n');
    }
  }

  // Without a default, the first associated application counts, unless a
  // file earlier in the lookup removed that association.
  void added_associations_when_no_default() {
    FakeDesktop desktop(true, "/bin/true %u");
    const QString r = desktop.root.path();
    write_file(r + "/data/applications/other.desktop", "[Desktop Entry]\nType=Application\nExec=/bin/false %u\n");
    // Replaces the default that FakeDesktop wrote; this folder is searched before the noconfig
    // one.
    write_file(r + "/config/mimeapps.list",
               "[Removed Associations]\ntext/html=fake-browser.desktop;\n");
    write_file(r + "/noconfig/mimeapps.list",
               "[Added Associations]\ntext/html=missing.desktop;fake-browser.desktop;other.desktop;\n");
    // missing.desktop has no file and fake-browser.desktop was removed by the earlier list, which
    // leaves the third name.
    QCOMPARE(default_desktop_entry(QStringLiteral("text/html")), std::optional<QString>(r + "/data/applications/other.desktop"));
    write_file(r + "/config/mimeapps.list", "[Added Associations]\ntext/html=fake-browser.desktop;\n");
    QCOMPARE(default_desktop_entry(QStringLiteral("text/html")),
             std::optional<QString>(r + "/data/applications/fake-browser.desktop"));
    // The default in the first list wins, although the later list still names fake-browser.desktop
    // ahead of other.desktop.
    write_file(r + "/config/mimeapps.list", "[Default Applications]\ntext/html=other.desktop;\n");
    QCOMPARE(default_desktop_entry(QStringLiteral("text/html")), std::optional<QString>(r + "/data/applications/other.desktop"));
    write_file(r + "/config/mimeapps.list", "");
    write_file(r + "/noconfig/mimeapps.list", "");
    // Both .desktop files are still there, but an entry that no list associates with the type is
    // not picked.
    QVERIFY(!default_desktop_entry(QStringLiteral("text/html")));
  }

  void nothing_starts_without_probe_file_or_usable_address() {
    QStringList started;
    // Stands in for the real start and notes the program and its arguments, joined by a bar, so a
    // second argument would be visible in the record.
    const ProcessStarter record_start = [&](const QString& program, const QStringList& arguments) {
      started << program + u' ' + arguments.join(u'|');
      return true;
    };
    {
      FakeDesktop desktop(false, "/bin/true %u");
      QVERIFY(!find_browser(desktop.program_dir()));
      QVERIFY(!open_web_page_from(desktop.program_dir(), with_addresses("198.18.1.7", ""), kV4, record_start));
    }
    {
      FakeDesktop desktop(true, "/bin/true %u");
      QVERIFY(!open_web_page_from(desktop.program_dir(), with_addresses("not an address", ""), kV4, record_start));
      // The same desktop with a good address does start, so the refusal just above comes from the
      // address alone.
      QVERIFY(open_web_page_from(desktop.program_dir(), with_addresses("198.18.1.7", ""), kV4, record_start));
    }
    {
      // The desktop entry is found, but its program doesn't exist, so the call fails before the
      // starter is reached.
      FakeDesktop desktop(true, "/no/such/browser %u");
      QVERIFY(!open_web_page_from(desktop.program_dir(), with_addresses("198.18.1.7", ""), kV4, record_start));
    }
    // Exactly one start over all the blocks, the one with both the probe file and a usable
    // address.
    QCOMPARE(started, QStringList{QStringLiteral("/bin/true http://198.18.1.7")});
  }

  void printer_text_decoding() {
    QCOMPARE(decode_printer_text("abc\xC3\xA9", charset::kUtf8), QStringLiteral("abc\u00E9"));
    // In UTF-8 the byte E9 opens a sequence of three bytes, and here nothing follows it, so it
    // becomes the replacement character. The same byte is a whole letter in Latin-1 and outside
    // US-ASCII; for an unknown charset it is replaced, not read as Latin-1.
    QCOMPARE(decode_printer_text("abc\xE9", charset::kUtf8), QStringLiteral("abc\uFFFD"));
    QCOMPARE(decode_printer_text("abc\xE9", charset::kLatin1), QStringLiteral("abc\u00E9"));
    QCOMPARE(decode_printer_text("abc\xE9", charset::kUsAscii), QStringLiteral("abc\uFFFD"));
    QCOMPARE(decode_printer_text("abc\xE9", charset::kUnknown), QStringLiteral("abc\uFFFD"));
  }
};

QTEST_MAIN(WebPageTest)
#include "web_page_test.moc"

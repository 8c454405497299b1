/*
 * Runs the printer simulator as a single-threaded epoll loop over four UDP sockets and a signal
 * descriptor. simulator_main parses the options, loads the fleet file and SNMP settings, then
 * calls start() and run() in that order. start() puts the printers' addresses on the interface, if
 * one is given, and opens the sockets. Each poll_once() passes received datagrams to the handler
 * of their protocol, which changes the shared fleet and replies through Impl, and then logs the
 * result. SIGUSR1 dumps the state, while SIGTERM or SIGINT ends the loop, after which run() writes
 * a last dump.
 */
#include "sim/simulator.h"

#include <net/if.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "sim/atomic_file.h"
#include "sim/datagram_log.h"
#include "sim/interface_addresses.h"
#include "sim/p33717_image.h"
#include "sim/p33717_responder.h"
#include "sim/slp_message.h"
#include "sim/slp_responder.h"
#include "sim/udp_endpoint.h"

namespace sim {

namespace {

constexpr Ipv4Bytes kSlpGroup{239, 255, 255, 253};
constexpr std::size_t kReceiveBuffer = 65536;
// Datagrams served per socket and wake-up, so one busy socket cannot starve
// the others or the signals.
constexpr int kBurst = 64;

// Stored in each epoll event's data when a descriptor is registered and cast back in poll_once()
// to find the socket.
enum class Source : std::uint64_t { p33717, slp, snmp4, snmp6, signals };

const char* usage_text() {
  return "usage: qolmax-printer-sim --fleet FILE.json [--iface IFNAME] [--log FILE] [--state FILE]\n"
         "                          [--ready-file FILE] [--lose PERCENT] [--check]\n";
}

}  // namespace

// Takes both "--log FILE" and "--log=FILE". On nullopt, `error` holds the text to show the user.
std::optional<SimOptions> parse_sim_options(int argc, const char* const* argv, std::string& error) {
  SimOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::optional<std::string> inline_value;
    // Splits at the first "=" only, so "--log=a=b" gives the value "a=b".
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inline_value = arg.substr(eq + 1);
      arg.erase(eq);
    }
    // Uses the inline value if there is one, else consumes the next argument by advancing `i`. An
    // empty value is refused in either form.
    auto value = [&](std::string& into) {
      if (inline_value) {
        into = *inline_value;
      } else if (i + 1 < argc) {
        into = argv[++i];
      } else {
        error = arg + " needs a value";
        return false;
      }
      if (into.empty()) {
        error = arg + " needs a value";
        return false;
      }
      return true;
    };
    if (arg == "--fleet") {
      if (!value(o.fleet_path)) return std::nullopt;
    } else if (arg == "--iface") {
      if (!value(o.iface)) return std::nullopt;
    } else if (arg == "--log") {
      if (!value(o.log_path)) return std::nullopt;
    } else if (arg == "--state") {
      if (!value(o.state_path)) return std::nullopt;
    } else if (arg == "--ready-file") {
      if (!value(o.ready_path)) return std::nullopt;
    } else if (arg == "--lose") {
      std::string text;
      if (!value(text)) return std::nullopt;
      // The two-digit limit enforces the upper bound and keeps stoul from overflowing: "07" gives
      // 7, while "100" is refused for its length.
      if (text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) {
        error = "--lose takes a whole percentage from 0 to 99";
        return std::nullopt;
      }
      o.lose_percent = static_cast<unsigned>(std::stoul(text));
    } else if (arg == "--check" && !inline_value) {
      o.check_only = true;
    } else {
      // Quotes argv[i] because `arg` may already have lost its "=value" part, as with "--check=1",
      // which ends up here.
      error = "unknown argument " + std::string(argv[i]);
      return std::nullopt;
    }
  }
  if (o.fleet_path.empty()) {
    error = "--fleet is required";
    return std::nullopt;
  }
  return o;
}

// Owns the sockets and doubles as the ReplySender given to the handlers, so replies leave from the
// socket of their protocol. The endpoints are empty until start() fills them.
struct Simulator::Impl : ReplySender {
  std::optional<UdpEndpoint> p33717;
  std::optional<UdpEndpoint> slp;
  std::optional<UdpEndpoint> snmp4;
  std::optional<UdpEndpoint> snmp6;
  UniqueFd epoll;
  UniqueFd signals;
  DatagramLog log;
  SnmpAgent agent;
  std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(kReceiveBuffer);
  bool stop = false;

  explicit Impl(SnmpConfig config) : agent(std::move(config)) {}

  // Chooses the socket by the protocol's usual port, not the bound one, so it also works when test
  // mode binds other ports. SNMP has one socket per address family, picked by the destination. A
  // reply that cannot be sent is reported and dropped, and the loop goes on.
  void send(std::uint16_t local_port, const IpAddress& source, const Endpoint& to,
            std::span<const std::uint8_t> payload) override {
    UdpEndpoint* e = nullptr;
    if (local_port == kP33717Port)
      e = p33717 ? &*p33717 : nullptr;
    else if (local_port == kSlpPort)
      e = slp ? &*slp : nullptr;
    else if (local_port == kSnmpPort)
      e = to.address.v6 ? (snmp6 ? &*snmp6 : nullptr) : (snmp4 ? &*snmp4 : nullptr);
    if (e == nullptr || !e->send(source, to, payload))
      std::fprintf(stderr, "qolmax-printer-sim: reply from %s to %s:%u not sent: %s\n", ip_text(source).c_str(),
                   ip_text(to.address).c_str(), to.port, std::strerror(errno));
  }

  void watch(int fd, Source s) const {
    epoll_event ev{};
    // Level-triggered: a socket with datagrams left over after a burst is reported again by the
    // next epoll_wait.
    ev.events = EPOLLIN;
    ev.data.u64 = static_cast<std::uint64_t>(s);
    if (::epoll_ctl(epoll.get(), EPOLL_CTL_ADD, fd, &ev) != 0)
      throw std::runtime_error(std::string("epoll_ctl: ") + std::strerror(errno));
  }
};

Simulator::Simulator(Fleet fleet, SnmpConfig snmp, SimOptions options)
    : fleet_(std::move(fleet)), options_(std::move(options)), impl_(std::make_unique<Impl>(std::move(snmp))) {
  fleet_.set_lose_percent(options_.lose_percent);
}

Simulator::~Simulator() = default;

// The port getters return 0 before start(). With test ports they are the way to learn which port
// the kernel picked; snmp_port() gives the IPv4 one.
std::uint16_t Simulator::p33717_port() const { return impl_->p33717 ? impl_->p33717->port() : 0; }
std::uint16_t Simulator::slp_port() const { return impl_->slp ? impl_->slp->port() : 0; }
std::uint16_t Simulator::snmp_port() const { return impl_->snmp4 ? impl_->snmp4->port() : 0; }

// Throws on a failure that would leave the simulator unable to serve. The interface addresses come
// first, then the sockets, signals and ready file.
void Simulator::start() {
  Impl& m = *impl_;
  if (!options_.log_path.empty()) m.log = DatagramLog(options_.log_path);

  unsigned ifindex = 0;
  if (!options_.iface.empty()) {
    ifindex = ::if_nametoindex(options_.iface.c_str());
    if (ifindex == 0) throw std::runtime_error("no interface " + options_.iface);
    // What the interface holds before any printer's address stays there.
    fleet_.keep_addresses(interface_addresses_now(options_.iface));
    const std::string error = add_interface_addresses(fleet_.all_addresses(), options_.iface);
    if (!error.empty()) throw std::runtime_error(error);
    // Unlike a failure to add the addresses, a failure here is only a warning.
    const std::string promote = promote_secondary_addresses(options_.iface);
    if (!promote.empty()) std::fprintf(stderr, "qolmax-printer-sim: %s\n", promote.c_str());
    const std::string iface = options_.iface;
    // Registered after the initial addresses are in place, for changes made while running. It
    // keeps its own copy of the interface name, and an error is printed instead of stopping the
    // loop.
    fleet_.set_address_hook([iface](const std::vector<IpAddress>& added, const std::vector<IpAddress>& removed) {
      const std::string e = change_interface_addresses(added, removed, iface);
      if (!e.empty()) std::fprintf(stderr, "qolmax-printer-sim: %s\n", e.c_str());
    });
  }

  const bool test = options_.loopback_test_ports;
  // Port 0 lets the kernel choose a free port, so tests need neither the fixed ports nor the
  // rights to bind them.
  auto port = [test](std::uint16_t p) { return test ? std::uint16_t{0} : p; };
  m.p33717.emplace(UdpOptions{false, port(kP33717Port), true, std::nullopt, 0, test});
  m.slp.emplace(UdpOptions{false, port(kSlpPort), false,
                           test ? std::nullopt : std::optional<Ipv4Bytes>(kSlpGroup), ifindex, test});
  m.snmp4.emplace(UdpOptions{false, port(kSnmpPort), true, std::nullopt, 0, test});
  m.snmp6.emplace(UdpOptions{true, port(kSnmpPort), false, std::nullopt, 0, test});

  m.epoll.reset(::epoll_create1(EPOLL_CLOEXEC));
  if (!m.epoll.valid()) throw std::runtime_error(std::string("epoll_create1: ") + std::strerror(errno));
  m.watch(m.p33717->fd(), Source::p33717);
  m.watch(m.slp->fd(), Source::slp);
  m.watch(m.snmp4->fd(), Source::snmp4);
  m.watch(m.snmp6->fd(), Source::snmp6);

  // Skipped in test mode, which leaves the signal handling of the hosting process alone.
  if (!test) {
    ::signal(SIGPIPE, SIG_IGN);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGUSR1);
    // The signals must be blocked, or their default action would end the process before signalfd
    // could deliver them.
    if (::sigprocmask(SIG_BLOCK, &set, nullptr) != 0) throw std::runtime_error("sigprocmask failed");
    // Non-blocking, because poll_once() reads until nothing is left and would otherwise hang on
    // the last read.
    m.signals.reset(::signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK));
    if (!m.signals.valid()) throw std::runtime_error(std::string("signalfd: ") + std::strerror(errno));
    m.watch(m.signals.get(), Source::signals);
  }

  // Written last, so whoever waits for the file finds the sockets already bound; datagrams sent
  // from then on queue until the loop runs.
  if (!options_.ready_path.empty()) {
    const nlohmann::json ready{{"pid", ::getpid()},
                               {"printers", fleet_.size()},
                               {"addresses", fleet_.all_addresses().size()}};
    if (!write_file_atomically(options_.ready_path, ready.dump() + "\n"))
      throw std::runtime_error("cannot write the ready file " + options_.ready_path);
  }
}

// Waits up to timeout_ms, or without limit for -1, and serves what is ready. Returns false once a
// stop signal has been read.
bool Simulator::poll_once(int timeout_ms) {
  Impl& m = *impl_;
  std::array<epoll_event, 8> events{};
  const int n = ::epoll_wait(m.epoll.get(), events.data(), static_cast<int>(events.size()), timeout_ms);
  // An interrupted wait leaves n at -1, so the loop below is skipped and the call ends normally.
  if (n < 0 && errno != EINTR) throw std::runtime_error(std::string("epoll_wait: ") + std::strerror(errno));
  for (int i = 0; i < n; ++i) {
    const auto source = static_cast<Source>(events[static_cast<std::size_t>(i)].data.u64);
    if (source == Source::signals) {
      signalfd_siginfo info{};
      while (::read(m.signals.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        if (info.ssi_signo == SIGUSR1)
          dump_state();
        else
          m.stop = true;
      }
      continue;
    }
    UdpEndpoint& e = source == Source::p33717 ? *m.p33717
                     : source == Source::slp  ? *m.slp
                     : source == Source::snmp4 ? *m.snmp4
                                               : *m.snmp6;
    for (int k = 0; k < kBurst; ++k) {
      auto d = e.receive(m.buffer);
      if (!d) break;
      // Made anew for each datagram, so sleep and silence deadlines are checked against the
      // current time even late in a burst.
      SimContext ctx{fleet_, m, SimClock::now()};
      if (source == Source::p33717) {
        const HandleResult r = handle_p33717_datagram(*d, ctx);
        m.log.write("p33717", *d, d->payload, r);
      } else if (source == Source::slp) {
        const HandleResult r = handle_slp_datagram(*d, ctx);
        m.log.write("slp", *d, d->payload, r);
      } else {
        const HandleResult r = m.agent.handle(*d, ctx);
        // Communities and passwords never reach the log.
        const auto shown = snmp_redacted_copy(d->payload);
        m.log.write("snmp", *d, shown, r);
      }
    }
  }
  return !m.stop;
}

// The exit code is 1 only if the final state file cannot be written; without a state path it is 0.
int Simulator::run() {
  while (poll_once(-1)) {
  }
  return dump_state() ? 0 : 1;
}

bool Simulator::dump_state() {
  if (options_.state_path.empty()) return true;
  // Counts attempts, so a failed write leaves a gap in the sequence numbers.
  ++dump_seq_;
  // Invalid UTF-8 is replaced because the default handler would throw, and strings such as device
  // names can be set over the network.
  const std::string text = fleet_to_json(fleet_.printers(), dump_seq_)
                               .dump(2, ' ', false, nlohmann::json::error_handler_t::replace) +
                           "\n";
  if (write_file_atomically(options_.state_path, text)) return true;
  std::fprintf(stderr, "qolmax-printer-sim: cannot write the state file %s\n", options_.state_path.c_str());
  return false;
}

// Exit code 2 means a bad command line, 1 a fleet file, SNMP setting or runtime failure.
int simulator_main(int argc, const char* const* argv) {
  std::string error;
  const auto options = parse_sim_options(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "qolmax-printer-sim: %s\n%s", error.c_str(), usage_text());
    return 2;
  }
  // Declared outside the try block so that the SnmpConfigError handler can still use the document
  // to place the error.
  FleetDocument doc;
  SnmpConfig snmp;
  try {
    doc = load_fleet_document(options->fleet_path);
    snmp = snmp_config_from_fleet(doc.json);
  } catch (const FleetFileError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const SnmpConfigError& e) {
    std::fprintf(stderr, "%s\n", doc.error_at(e.pointer(), e.what()).c_str());
    return 1;
  }
  // By now the fleet and SNMP settings have been checked, but no socket or interface address has
  // been touched.
  if (options->check_only) {
    std::printf("%s: %zu printers\n", options->fleet_path.c_str(), doc.printers.size());
    return 0;
  }
  try {
    Simulator sim(Fleet(std::move(doc.printers)), std::move(snmp), *options);
    sim.start();
    return sim.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qolmax-printer-sim: %s\n", e.what());
    return 1;
  }
}

}  // namespace sim

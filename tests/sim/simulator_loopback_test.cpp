// The simulator process end to end on loopback: sockets with destination
// and source addresses, the datagram log, the state dump and the ready file.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/hex_text.h"
#include "sim/simulator.h"
#include "sim/udp_endpoint.h"
#include "sim_test_support.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "simtestXXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  std::string file(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A client socket on 127.0.0.1 or ::1.
class Client {
 public:
  explicit Client(bool v6) : v6_(v6) {
    UdpOptions o;
    o.v6 = v6;
    o.loopback_only = true;
    endpoint_.emplace(o);
  }
  void send_to(std::uint16_t port, const std::vector<std::uint8_t>& m) {
    Endpoint to;
    to.address = v6_ ? *parse_ip("::1") : *parse_ip("127.0.0.1");
    to.port = port;
    ASSERT_TRUE(endpoint_->send(IpAddress{}, to, m));
  }
  // Waits up to `ms` for one datagram.
  std::optional<Datagram> receive(int ms) {
    pollfd p{endpoint_->fd(), POLLIN, 0};
    if (::poll(&p, 1, ms) != 1) return std::nullopt;
    return endpoint_->receive(buffer_);
  }

 private:
  bool v6_;
  std::optional<UdpEndpoint> endpoint_;
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(2048);
};

TEST(UdpEndpoint, ReportsDestinationAndSendsFromTheChosenSource) {
  for (bool v6 : {false, true}) {
    UdpOptions o;
    o.v6 = v6;
    o.loopback_only = true;
    UdpEndpoint server(o);
    ASSERT_NE(server.port(), 0);
    Client client(v6);
    client.send_to(server.port(), {1, 2, 3});
    pollfd p{server.fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 2000), 1);
    std::vector<std::uint8_t> buffer(64);
    const auto d = server.receive(buffer);
    ASSERT_TRUE(d.has_value());
    const IpAddress loop = v6 ? *parse_ip("::1") : *parse_ip("127.0.0.1");
    EXPECT_EQ(d->to, loop);
    EXPECT_EQ(d->from.address, loop);
    EXPECT_EQ(d->to_port, server.port());
    EXPECT_EQ(std::vector<std::uint8_t>(d->payload.begin(), d->payload.end()), (std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_TRUE(server.send(loop, d->from, std::vector<std::uint8_t>{9}));
    const auto back = client.receive(2000);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->from.address, loop);
    EXPECT_EQ(back->from.port, server.port());
  }
}

TEST(UdpEndpoint, SendingFromAnAddressNotHeldFails) {
  UdpOptions o;
  o.loopback_only = true;
  UdpEndpoint server(o);
  Endpoint to{*parse_ip("127.0.0.1"), server.port(), 0};
  // 198.18.99.99 is not an address of this host.
  EXPECT_FALSE(server.send(*parse_ip("198.18.99.99"), to, std::vector<std::uint8_t>{1}));
}

int receive_buffer_of(int fd) {
  int size = 0;
  socklen_t len = sizeof size;
  EXPECT_EQ(::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &len), 0);
  return size;
}

TEST(UdpEndpoint, QueuesARequestBurstForAWholeFleet) {
  UdpOptions o;
  o.loopback_only = true;
  UdpEndpoint server(o);
  const UniqueFd plain(::socket(AF_INET, SOCK_DGRAM, 0));
  ASSERT_TRUE(plain.valid());
  const int queue = receive_buffer_of(server.fd());
  EXPECT_GT(queue, receive_buffer_of(plain.get())) << "the default queue holds a few hundred requests only";

  // Only a privileged process gets past net.core.rmem_max; then a burst of
  // one request per printer of a 5000-printer fleet must all be there to read.
  if (queue < 16 * 1024 * 1024) return;
  constexpr int kBurst = 5000;
  Client client(false);
  const std::vector<std::uint8_t> request(120, 0x30);
  for (int i = 0; i < kBurst; ++i) client.send_to(server.port(), request);
  std::vector<std::uint8_t> buffer(2048);
  int received = 0;
  while (server.receive(buffer)) ++received;
  EXPECT_EQ(received, kBurst);
}

TEST(Simulator, AnswersLogsAndDumpsOnLoopback) {
  TempDir dir;
  Printer p = test::make_printer(7);
  p.ipv4.address = {127, 0, 0, 1};
  p.ipv4.mask = {255, 0, 0, 0};
  SimOptions options;
  options.loopback_test_ports = true;
  options.log_path = dir.file("sim.log");
  options.state_path = dir.file("state.json");
  options.ready_path = dir.file("ready");
  Simulator sim(Fleet({p}), SnmpConfig{}, options);
  sim.start();

  const auto ready = nlohmann::json::parse(read_all(options.ready_path));
  EXPECT_EQ(ready["pid"], ::getpid());
  EXPECT_EQ(ready["printers"], 1);

  std::vector<std::uint8_t> discover(456, 0);
  discover[0] = 0x11;
  discover[3] = 4;
  Client client(false);
  client.send_to(sim.p33717_port(), discover);
  ASSERT_TRUE(sim.poll_once(2000));
  const auto reply = client.receive(2000);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->payload.size(), 456u);
  EXPECT_EQ(reply->payload[57], 7);
  EXPECT_EQ(reply->from.address, *parse_ip("127.0.0.1"));

  const auto line = nlohmann::json::parse(read_all(options.log_path));
  EXPECT_EQ(line["proto"], "p33717");
  EXPECT_EQ(line["printer"], nullptr);
  EXPECT_EQ(line["src"], "127.0.0.1");
  EXPECT_EQ(line["dst"], "127.0.0.1");
  EXPECT_EQ(line["dport"], sim.p33717_port());
  EXPECT_EQ(line["hex"], to_hex(discover));
  EXPECT_EQ(line["decoded"]["cmd"], "discover");
  EXPECT_EQ(line["decoded"]["answered"], 1);
  EXPECT_TRUE(line["t"].is_number_float());

  ASSERT_TRUE(sim.dump_state());
  ASSERT_TRUE(sim.dump_state());
  const auto state = nlohmann::json::parse(read_all(options.state_path));
  EXPECT_EQ(state["dump_seq"], 2);
  EXPECT_EQ(state["printers"][0]["mac"], "02:80:92:00:00:07");
  EXPECT_EQ(state["printers"][0]["counters"]["p33717_discover"], 1);
  // The dump leaves no temporary file behind.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(fs::path(options.state_path).parent_path())) ++files;
  EXPECT_EQ(files, 3u);
}

TEST(SimOptions, CommandLine) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    const char* iface;
  };
  const Case cases[] = {
      {{"sim", "--fleet", "f.json"}, true, ""},
      {{"sim", "--fleet=f.json", "--iface", "veth0", "--log", "l", "--state", "s", "--ready-file", "r"}, true, "veth0"},
      {{"sim", "--fleet", "f.json", "--check"}, true, ""},
      {{"sim"}, false, ""},
      {{"sim", "--fleet"}, false, ""},
      {{"sim", "--fleet", "f.json", "--iface"}, false, ""},
      {{"sim", "--fleet", "f.json", "--bogus"}, false, ""},
      {{"sim", "--fleet", "f.json", "--check=1"}, false, ""},
      {{"sim", "--fleet="}, false, ""},
      {{"sim", "--fleet", "f.json", "--lose", "10"}, true, ""},
      {{"sim", "--fleet", "f.json", "--lose=100"}, false, ""},
      {{"sim", "--fleet", "f.json", "--lose", "-1"}, false, ""},
      {{"sim", "--fleet", "f.json", "--lose", "ten"}, false, ""},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto o = parse_sim_options(static_cast<int>(c.args.size()), c.args.data(), error);
    EXPECT_EQ(o.has_value(), c.ok) << c.args.size() << " args: " << error;
    if (o) {
      EXPECT_EQ(o->fleet_path, "f.json");
      EXPECT_EQ(o->iface, c.iface);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
}  // namespace sim

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="string.1">
        <source>Ready</source>
        <extracomment>Status column: the printer answered at its address</extracomment>
        <translation>응답함</translation>
    </message>
    <message id="string.2">
        <source>Automatic</source>
        <extracomment>Address method column: an automatic method (BOOTP, RARP or DHCP) is on</extracomment>
        <translation>자동</translation>
    </message>
    <message id="string.3">
        <source>No answer</source>
        <extracomment>Status column: the printer did not answer</extracomment>
        <translation>응답 없음</translation>
    </message>
    <message id="string.4">
        <source>Address in use</source>
        <extracomment>Status column: another device uses the same address</extracomment>
        <translation>주소 중복</translation>
    </message>
    <message id="string.5">
        <source>Changed</source>
        <extracomment>Status column: settings were written or reset from this program since the last search</extracomment>
        <translation>변경됨</translation>
    </message>
    <message id="string.6">
        <source>MAC Address</source>
        <extracomment>List column header</extracomment>
        <translation>MAC 주소</translation>
    </message>
    <message id="string.7">
        <source>Product Name</source>
        <extracomment>List column header</extracomment>
        <translation>제품 이름</translation>
    </message>
    <message id="string.8">
        <source>Status</source>
        <extracomment>List column header</extracomment>
        <translation>상태</translation>
    </message>
    <message id="string.9">
        <source>IP Address</source>
        <extracomment>List column header</extracomment>
        <translation>IP 주소</translation>
    </message>
    <message id="string.11">
        <source>Fixed</source>
        <extracomment>Address method column: fixed address</extracomment>
        <translation>고정</translation>
    </message>
    <message id="string.12">
        <source>Method</source>
        <extracomment>List column header</extracomment>
        <translation>할당 방식</translation>
    </message>
    <message id="string.13">
        <source>Searching for printers...</source>
        <extracomment>Status bar text while a search runs</extracomment>
        <translation>프린터를 검색하는 중...</translation>
    </message>
    <message id="string.14" numerus="yes">
        <source>%n printer(s) found</source>
        <extracomment>Status bar text after a search; %n is the number of printers shown</extracomment>
        <translation>
            <numerusform>프린터 %n대를 찾았습니다</numerusform>
        </translation>
    </message>
    <message id="string.15">
        <source>The operation has completed.</source>
        <extracomment>Information message</extracomment>
        <translation>작업을 완료했습니다.</translation>
    </message>
    <message id="string.16">
        <source>Reset the network settings of the selected printer to the factory defaults?</source>
        <extracomment>Question before a factory reset (Yes/No)</extracomment>
        <translation>선택한 프린터의 네트워크 설정을 공장 출하 시 기본값으로 되돌리시겠습니까?</translation>
    </message>
    <message id="string.17">
        <source>The printer refused the settings (status 4098).</source>
        <extracomment>Warning: the printer reported status 4098 for a settings write</extracomment>
        <translation>프린터가 설정을 거부했습니다(상태 4098).</translation>
    </message>
    <message id="string.18">
        <source>The printer refused the settings (status 4097).</source>
        <extracomment>Warning: the printer reported status 4097 for a settings write</extracomment>
        <translation>프린터가 설정을 거부했습니다(상태 4097).</translation>
    </message>
    <message id="string.19">
        <source>The printer refused the settings (status 4100).</source>
        <extracomment>Warning: the printer reported status 4100 for a settings write</extracomment>
        <translation>프린터가 설정을 거부했습니다(상태 4100).</translation>
    </message>
    <message id="string.23">
        <source>No usable network connection was found. Connect this computer to the network and start the program again.</source>
        <extracomment>Start-up error</extracomment>
        <translation>사용할 수 있는 네트워크 연결을 찾지 못했습니다. 이 컴퓨터를 네트워크에 연결한 다음 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message id="string.24">
        <source>Warning</source>
        <extracomment>Caption of every warning</extracomment>
        <translation>경고</translation>
    </message>
    <message id="string.25">
        <source>Information</source>
        <extracomment>Caption of information and confirmation boxes</extracomment>
        <translation>정보</translation>
    </message>
    <message id="string.26">
        <source>The settings could not be written to the printer.</source>
        <extracomment>Warning</extracomment>
        <translation>프린터에 설정을 기록하지 못했습니다.</translation>
    </message>
    <message id="string.27">
        <source>Off</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>사용 안 함</translation>
    </message>
    <message id="string.28">
        <source>On</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>사용</translation>
    </message>
    <message id="string.30">
        <source>An address is not valid.</source>
        <extracomment>Warning</extracomment>
        <translation>올바르지 않은 주소가 있습니다.</translation>
    </message>
    <message id="string.38">
        <source>A password may hold only the digits 0 to 9.</source>
        <extracomment>Warning</extracomment>
        <translation>암호에는 숫자 0~9만 사용할 수 있습니다.</translation>
    </message>
    <message id="string.40">
        <source>The new address is already used by another device.</source>
        <extracomment>Warning</extracomment>
        <translation>새 주소를 이미 다른 장치가 사용하고 있습니다.</translation>
    </message>
    <message id="string.41">
        <source>Nothing was changed.</source>
        <extracomment>Warning</extracomment>
        <translation>변경된 내용이 없습니다.</translation>
    </message>
    <message id="string.42">
        <source>The printer does not answer.</source>
        <extracomment>Warning</extracomment>
        <translation>프린터가 응답하지 않습니다.</translation>
    </message>
    <message id="string.44">
        <source>Device Name</source>
        <extracomment>List column header</extracomment>
        <translation>장치 이름</translation>
    </message>
    <message id="string.45">
        <source>Location</source>
        <extracomment>List column header</extracomment>
        <translation>위치</translation>
    </message>
    <message id="string.46">
        <source>IPv4</source>
        <extracomment>Tree item and filter text</extracomment>
        <translation>IPv4</translation>
    </message>
    <message id="string.47">
        <source>IPv6</source>
        <extracomment>Tree item and filter text</extracomment>
        <translation>IPv6</translation>
    </message>
    <message id="string.48">
        <source>Network</source>
        <extracomment>Tree root item</extracomment>
        <translation>네트워크</translation>
    </message>
    <message id="string.49">
        <source>IPv6 Enabled</source>
        <extracomment>List column header, IPv6 list only</extracomment>
        <translation>IPv6 사용</translation>
    </message>
    <message id="string.50">
        <source>Yes</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>예</translation>
    </message>
    <message id="string.51">
        <source>No</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>아니요</translation>
    </message>
    <message id="string.52">
        <source>Automatic addressing is selected, but no method is ticked.</source>
        <extracomment>Warning</extracomment>
        <translation>자동 주소 할당을 선택했지만 할당 방식을 하나도 선택하지 않았습니다.</translation>
    </message>
    <message id="string.53">
        <source>Searching</source>
        <extracomment>Caption of the search progress dialog</extracomment>
        <translation>검색 중</translation>
    </message>
    <message id="string.54">
        <source>Writing Settings</source>
        <extracomment>Caption of the settings progress dialog</extracomment>
        <translation>설정 기록 중</translation>
    </message>
    <message id="string.56">
        <source>Multicast</source>
        <extracomment>Tab label of the search settings dialog</extracomment>
        <translation>멀티캐스트</translation>
    </message>
    <message id="string.86">
        <source>Addresses</source>
        <extracomment>Tab label of the search settings dialog: the addresses every search also asks directly</extracomment>
        <translation>주소</translation>
    </message>
    <message id="string.87">
        <source>Type an IPv4 or IPv6 address, or an IPv4 prefix such as 198.18.4.0/22.</source>
        <extracomment>Addresses page of the search settings: the typed text is no address or prefix</extracomment>
        <translation>IPv4 또는 IPv6 주소나 198.18.4.0/22 같은 IPv4 접두사를 입력하십시오.</translation>
    </message>
    <message id="string.88">
        <source>A prefix may stand for at most 4096 addresses (/20 or longer).</source>
        <extracomment>Addresses page of the search settings: the typed prefix stands for too many addresses</extracomment>
        <translation>접두사 하나는 최대 4096개 주소까지 나타낼 수 있습니다(/20 이상).</translation>
    </message>
    <message id="string.89">
        <source>The list would stand for more than 16384 addresses; remove some or use smaller prefixes.</source>
        <extracomment>Addresses page of the search settings: the list would stand for more addresses than one search asks</extracomment>
        <translation>목록의 주소가 16384개를 넘게 됩니다. 일부를 제거하거나 더 작은 접두사를 사용하십시오.</translation>
    </message>
    <message id="string.90">
        <source>This address is already in the list.</source>
        <extracomment>Addresses page of the search settings: the typed address is listed already</extracomment>
        <translation>이 주소는 이미 목록에 있습니다.</translation>
    </message>
    <message id="string.105">
        <source>A prefix length is a whole number from 0 to 128.</source>
        <extracomment>IPv6 page: a prefix length that is not a number from 0 to 128</extracomment>
        <translation>접두사 길이는 0에서 128 사이의 정수입니다.</translation>
    </message>
    <message id="string.106">
        <source>A device name or location may not hold control characters or bytes that are not valid text.</source>
        <extracomment>Protocol settings: a device name or location with control characters or invalid text</extracomment>
        <translation>장치 이름이나 위치에는 제어 문자나 올바르지 않은 텍스트 바이트를 넣을 수 없습니다.</translation>
    </message>
    <message id="string.107">
        <source>A device name or location may be at most 32 bytes long; a character beyond the basic Latin letters takes 2 to 4 bytes.</source>
        <extracomment>Protocol settings: a device name or location longer than its 32-byte field</extracomment>
        <translation>장치 이름이나 위치는 최대 32바이트입니다. 기본 라틴 문자 이외의 문자는 한 글자에 2~4바이트를 차지합니다.</translation>
    </message>
    <message id="string.140">
        <source>Value refused:</source>
        <extracomment>Protocol settings, below the reason a value is refused; the value as typed follows on the next line</extracomment>
        <translation>거부된 값:</translation>
    </message>
    <message id="string.108">
        <source>A value in the settings file is not written as it should be:</source>
        <extracomment>Status bar after a search: a value of the settings file is malformed; the file, section and key follow</extracomment>
        <translation>설정 파일의 값이 올바르게 작성되지 않았습니다:</translation>
    </message>
    <message id="string.131">
        <source>The search heard more printers than it can list (8192 for one search method) and left the others out, so some printers may be missing from the list. So many answers can also mean that a host on the network answers for printers that do not exist.</source>
        <extracomment>Warning after a search in which a search method heard more printers than its list keeps: printers may be missing</extracomment>
        <translation>검색에서 목록에 표시할 수 있는 수(검색 방법당 8192대)보다 많은 프린터가 응답하여 나머지는 제외되었습니다. 목록에 없는 프린터가 있을 수 있습니다. 이렇게 많은 응답은 네트워크의 호스트가 존재하지 않는 프린터를 대신해 응답하고 있다는 뜻일 수도 있습니다.</translation>
    </message>
    <message id="string.109">
        <source>This address names no printer: loopback, this computer, multicast or broadcast, 0.0.0.0/8, a network&apos;s own or broadcast address, or a link-local address without its interface (fe80::1%eth0).</source>
        <extracomment>Addresses page of the search settings: the typed address can be no printer's</extracomment>
        <translation>이 주소는 프린터를 가리키지 않습니다: 루프백, 이 컴퓨터, 멀티캐스트 또는 브로드캐스트, 0.0.0.0/8, 네트워크의 네트워크 주소 또는 브로드캐스트 주소, 또는 인터페이스가 없는 링크 로컬 주소(fe80::1%eth0)입니다.</translation>
    </message>
    <message id="string.135">
        <source>Or leave the firewall closed: enter the printers&apos; addresses or networks on the Addresses page of Search Settings (File menu), and every search asks them directly.</source>
        <extracomment>Firewall warning after a search that heard nothing: the way that opens nothing, below the commands</extracomment>
        <translation>또는 방화벽을 닫아 둔 채로, 검색 설정(파일 메뉴)의 [주소] 페이지에 프린터의 주소나 네트워크를 입력하십시오. 그러면 모든 검색이 그 주소에 직접 묻습니다.</translation>
    </message>
    <message id="string.91">
        <source>Searching…</source>
        <extracomment>List status of a printer a running search has heard but not yet checked</extracomment>
        <translation>검색 중…</translation>
    </message>
    <message id="string.92" numerus="yes">
        <source>%n printer(s) heard so far</source>
        <extracomment>Search dialog: how many printers the running search has heard so far</extracomment>
        <translation>
            <numerusform>지금까지 프린터 %n대를 감지했습니다</numerusform>
        </translation>
    </message>
    <message id="string.67">
        <source>The password is wrong, or the password could not be changed.</source>
        <extracomment>Warning</extracomment>
        <translation>암호가 틀렸거나 암호를 변경하지 못했습니다.</translation>
    </message>
    <message id="string.71">
        <source>The password is wrong.</source>
        <extracomment>Warning</extracomment>
        <translation>암호가 틀렸습니다.</translation>
    </message>
    <message id="string.72">
        <source>Protocol Settings...</source>
        <extracomment>Context menu item</extracomment>
        <translation>프로토콜 설정...</translation>
    </message>
    <message id="string.73">
        <source>Change Password...</source>
        <extracomment>Context menu item</extracomment>
        <translation>암호 변경...</translation>
    </message>
    <message id="string.74">
        <source>Open Web Page</source>
        <extracomment>Context menu item</extracomment>
        <translation>웹 페이지 열기</translation>
    </message>
    <message id="string.75">
        <source>The IPv6 network cannot be reached.</source>
        <extracomment>Warning (code 1231)</extracomment>
        <translation>IPv6 네트워크에 연결할 수 없습니다.</translation>
    </message>
    <message id="string.76">
        <source>The settings of this printer could not be read. The dialog shows default values.</source>
        <extracomment>Warning before protocol settings of a printer whose settings could not be read</extracomment>
        <translation>이 프린터의 설정을 읽지 못했습니다. 대화 상자에는 기본값이 표시됩니다.</translation>
    </message>
    <message id="string.100">
        <source>The program could not start its component layer.</source>
        <extracomment>Start-up error</extracomment>
        <translation>프로그램의 구성 요소 계층을 시작하지 못했습니다.</translation>
    </message>
    <message id="string.120">
        <source>IPv4</source>
        <extracomment>Tab label</extracomment>
        <translation>IPv4</translation>
    </message>
    <message id="string.126">
        <source>TCP/IP</source>
        <extracomment>IPv4 page: the only protocol entry</extracomment>
        <translation>TCP/IP</translation>
    </message>
    <message id="string.127">
        <source>Fixed address</source>
        <extracomment>IPv4 page: addressing</extracomment>
        <translation>고정 주소</translation>
    </message>
    <message id="string.128">
        <source>Automatic</source>
        <extracomment>IPv4 page: addressing</extracomment>
        <translation>자동</translation>
    </message>
    <message id="string.130">
        <source>IPv6</source>
        <extracomment>Tab label</extracomment>
        <translation>IPv6</translation>
    </message>
    <message id="string.150">
        <source>NetWare</source>
        <extracomment>Tab label</extracomment>
        <translation>NetWare</translation>
    </message>
    <message id="string.152">
        <source>Off</source>
        <extracomment>NetWare frame type list</extracomment>
        <translation>사용 안 함</translation>
    </message>
    <message id="string.153">
        <source>Automatic</source>
        <extracomment>NetWare frame type list (record bit 16)</extracomment>
        <translation>자동</translation>
    </message>
    <message id="string.154">
        <source>Ethernet II</source>
        <extracomment>NetWare frame type list (record bit 4)</extracomment>
        <translation>Ethernet II</translation>
    </message>
    <message id="string.155">
        <source>Ethernet 802.3</source>
        <extracomment>NetWare frame type list (record bit 2)</extracomment>
        <translation>Ethernet 802.3</translation>
    </message>
    <message id="string.156">
        <source>Ethernet 802.2</source>
        <extracomment>NetWare frame type list (record bit 1)</extracomment>
        <translation>Ethernet 802.2</translation>
    </message>
    <message id="string.157">
        <source>Ethernet SNAP</source>
        <extracomment>NetWare frame type list (record bit 8)</extracomment>
        <translation>Ethernet SNAP</translation>
    </message>
    <message id="string.160">
        <source>AppleTalk</source>
        <extracomment>Tab label</extracomment>
        <translation>AppleTalk</translation>
    </message>
    <message id="string.57344">
        <source>Zelvantic Network Setup</source>
        <extracomment>Main window title</extracomment>
        <translation>Zelvantic 네트워크 설정</translation>
    </message>
    <message id="platform.yes">
        <source>&amp;Yes</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>예(&amp;Y)</translation>
    </message>
    <message id="platform.no">
        <source>&amp;No</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message id="string.58">
        <source>Zelvantic Network Setup Help</source>
        <extracomment>Caption of the help window</extracomment>
        <translation>Zelvantic 네트워크 설정 도움말</translation>
    </message>
    <message id="string.59">
        <source>The help file could not be found:</source>
        <extracomment>Shown inside the help window when the help file is missing; the file's path follows on the next line</extracomment>
        <translation>도움말 파일을 찾을 수 없습니다:</translation>
    </message>
    <message id="string.80">
        <source>This address is not that printer: another device answers there. Search again; nothing was changed.</source>
        <extracomment>Warning: the device answering at the printer's address is another one; nothing was sent to it</extracomment>
        <translation>이 주소에서 응답한 것은 해당 프린터가 아니라 다른 장치입니다. 다시 검색하십시오. 변경된 내용은 없습니다.</translation>
    </message>
    <message id="string.81">
        <source>You may not send an ICMP echo (ping) from this computer, so whether the new address is free cannot be checked; nothing was changed. Ask the administrator to include your group in net.ipv4.ping_group_range.</source>
        <extracomment>Warning: no ICMP echo may be sent (ping sockets and raw sockets refused), so a new address cannot be checked; nothing was written</extracomment>
        <translation>이 컴퓨터에서 ICMP 에코(ping)를 보낼 권한이 없어 새 주소가 비어 있는지 확인할 수 없습니다. 아무것도 변경되지 않았습니다. 관리자에게 net.ipv4.ping_group_range에 사용자 그룹을 포함해 달라고 요청하십시오.</translation>
    </message>
    <message id="string.82">
        <source>No printer answered the search on any network interface, and a firewall is active on this computer: it most likely drops the printers&apos; replies to the search&apos;s broadcasts and multicasts. To let them in, run one of these commands as root, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when a firewall was seen active on this computer; the commands that open it follow on lines of their own</extracomment>
        <translation>어떤 네트워크 인터페이스에서도 검색에 응답한 프린터가 없으며, 이 컴퓨터에서 방화벽이 활성화되어 있습니다. 방화벽이 검색의 브로드캐스트와 멀티캐스트에 대한 프린터의 응답을 차단하고 있을 가능성이 높습니다. 응답을 허용하려면 root로 다음 명령 중 하나를 실행한 후 다시 검색하십시오. 규칙과 여는 내용은 도움말에서 설명합니다.</translation>
    </message>
    <message id="string.83">
        <source>No printer answered the search on any network interface. A firewall on this computer may be dropping the printers&apos; replies to the search&apos;s broadcasts and multicasts. If one is active, run one of these commands as root to let them in, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when the program cannot tell whether a firewall is active; the commands that open it follow on lines of their own</extracomment>
        <translation>어떤 네트워크 인터페이스에서도 검색에 응답한 프린터가 없습니다. 이 컴퓨터의 방화벽이 검색의 브로드캐스트와 멀티캐스트에 대한 프린터의 응답을 차단하고 있을 수 있습니다. 방화벽이 활성화되어 있으면 root로 다음 명령 중 하나를 실행하여 응답을 허용한 후 다시 검색하십시오. 규칙과 여는 내용은 도움말에서 설명합니다.</translation>
    </message>
    <message id="string.85">
        <source>The search stopped asking printers after its limit of requests. Some printers may be missing from the list or shown without their addresses checked.</source>
        <extracomment>Warning after a search that reached its limit of requests: some printers were not asked or not checked</extracomment>
        <translation>검색이 요청 수 한도에 도달하여 프린터 조회를 중단했습니다. 일부 프린터가 목록에서 빠졌거나 주소가 확인되지 않은 채 표시될 수 있습니다.</translation>
    </message>
    <message id="string.84">
        <source>The library settings file qolmal.ini cannot be read by this user, so the printers&apos; factory communities are used and printers set up with other communities will not answer. Ask the administrator to add you to the group qolmax, then log in again.</source>
        <extracomment>Warning at start: qolmal.ini exists but this user may not read it, so the printers&apos; default SNMP communities apply</extracomment>
        <translation>이 사용자는 라이브러리 설정 파일 qolmal.ini를 읽을 수 없으므로 프린터의 출고 시 커뮤니티가 사용되며, 다른 커뮤니티로 설정된 프린터는 응답하지 않습니다. 관리자에게 qolmax 그룹에 추가해 달라고 요청한 다음 다시 로그인하십시오.</translation>
    </message>
    <message id="menu.117.file">
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message id="menu.117.printer">
        <source>&amp;Printer</source>
        <translation>프린터(&amp;P)</translation>
    </message>
    <message id="menu.117.help">
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message id="menu.117.search_again">
        <source>&amp;Search Again</source>
        <translation>다시 검색(&amp;S)</translation>
    </message>
    <message id="menu.117.search_settings">
        <source>Search Se&amp;ttings...</source>
        <translation>검색 설정(&amp;T)...</translation>
    </message>
    <message id="menu.117.exit">
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message id="menu.117.export_list">
        <source>&amp;Export List...</source>
        <translation>목록 내보내기(&amp;E)...</translation>
    </message>
    <message id="menu.117.protocol_settings">
        <source>&amp;Protocol Settings...</source>
        <translation>프로토콜 설정(&amp;P)...</translation>
    </message>
    <message id="menu.117.factory_reset">
        <source>&amp;Factory Reset</source>
        <translation>공장 초기화(&amp;F)</translation>
    </message>
    <message id="menu.117.change_password">
        <source>&amp;Change Password...</source>
        <translation>암호 변경(&amp;C)...</translation>
    </message>
    <message id="menu.117.web_page">
        <source>Open &amp;Web Page</source>
        <translation>웹 페이지 열기(&amp;W)</translation>
    </message>
    <message id="menu.117.about">
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message id="template.128.title">
        <source>About Zelvantic Network Setup</source>
        <translation>Zelvantic 네트워크 설정 정보</translation>
    </message>
    <message id="template.128.product">
        <source>Zelvantic Network Setup</source>
        <translation>Zelvantic 네트워크 설정</translation>
    </message>
    <message id="template.128.version_label">
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message id="template.128.copy_year_label">
        <source>Copyright:</source>
        <translation>저작권:</translation>
    </message>
    <message id="platform.ok">
        <source>OK</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>확인</translation>
    </message>
    <message id="template.138.explanation">
        <source>These settings apply to the multicast part of the search (SLP). They take effect at the next Search Again.</source>
        <translation>이 설정은 검색의 멀티캐스트 부분(SLP)에 적용되며, 다음 다시 검색부터 적용됩니다.</translation>
    </message>
    <message id="template.138.hops_label">
        <source>&amp;Hops (routers a request may pass):</source>
        <translation>홉 수(요청이 거칠 수 있는 라우터 수)(&amp;H):</translation>
    </message>
    <message id="template.138.wait_label">
        <source>&amp;Wait for each reply (seconds):</source>
        <translation>응답당 대기 시간(초)(&amp;W):</translation>
    </message>
    <message id="template.139.explanation">
        <source>Printers behind a router do not hear the search's broadcasts. Every search also asks these addresses directly: IPv4 or IPv6 addresses, or IPv4 prefixes of at most 4096 addresses (such as 198.18.4.0/22).</source>
        <translation>라우터 너머에 있는 프린터는 검색의 브로드캐스트를 받지 못합니다. 모든 검색은 이 주소에도 직접 묻습니다. IPv4 또는 IPv6 주소나 최대 4096개 주소의 IPv4 접두사(예: 198.18.4.0/22)를 지정할 수 있습니다.</translation>
    </message>
    <message id="template.139.address_label">
        <source>Add&amp;ress or prefix:</source>
        <translation>주소 또는 접두사(&amp;R):</translation>
    </message>
    <message id="template.139.add">
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message id="template.139.remove">
        <source>Re&amp;move</source>
        <translation>제거(&amp;M)</translation>
    </message>
    <message id="template.139.help">
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message id="template.141.title">
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message id="template.141.prompt">
        <source>A password consists of up to 7 digits (0 to 9).</source>
        <translation>암호는 최대 7자리 숫자(0~9)로 이루어집니다.</translation>
    </message>
    <message id="template.141.current_label">
        <source>&amp;Current password:</source>
        <translation>현재 암호(&amp;C):</translation>
    </message>
    <message id="template.141.new_label">
        <source>&amp;New password:</source>
        <translation>새 암호(&amp;N):</translation>
    </message>
    <message id="template.141.again_label">
        <source>Con&amp;firm new password:</source>
        <translation>새 암호 확인(&amp;F):</translation>
    </message>
    <message id="platform.cancel">
        <source>Cancel</source>
        <extracomment>Standard cancel button of dialogs</extracomment>
        <translation>취소</translation>
    </message>
    <message id="platform.help">
        <source>&amp;Help</source>
        <extracomment>Standard help button of message boxes</extracomment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message id="template.142.title">
        <source>Device Password</source>
        <translation>장치 암호</translation>
    </message>
    <message id="template.142.prompt">
        <source>This printer is protected by a password. Enter the password of the printer:</source>
        <translation>이 프린터는 암호로 보호되어 있습니다. 프린터의 암호를 입력하십시오:</translation>
    </message>
    <message id="template.142.password_label">
        <source>&amp;Password:</source>
        <translation>암호(&amp;P):</translation>
    </message>
    <message id="template.143.protocol_label">
        <source>Protocol:</source>
        <translation>프로토콜:</translation>
    </message>
    <message id="template.143.addressing_label">
        <source>&amp;Get the IP address:</source>
        <translation>IP 주소 지정 방법(&amp;G):</translation>
    </message>
    <message id="template.143.methods">
        <source>Automatic addressing by</source>
        <translation>자동 주소 할당 방식</translation>
    </message>
    <message id="template.143.address_label">
        <source>&amp;IP address:</source>
        <translation>IP 주소(&amp;I):</translation>
    </message>
    <message id="template.143.mask_label">
        <source>&amp;Subnet mask:</source>
        <translation>서브넷 마스크(&amp;S):</translation>
    </message>
    <message id="template.143.gateway_label">
        <source>Default gate&amp;way:</source>
        <translation>기본 게이트웨이(&amp;W):</translation>
    </message>
    <message id="template.144.ipv6_group">
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message id="template.144.ipv6_on">
        <source>&amp;Enable</source>
        <translation>사용(&amp;E)</translation>
    </message>
    <message id="template.144.ipv6_off">
        <source>&amp;Disable</source>
        <translation>사용 안 함(&amp;D)</translation>
    </message>
    <message id="template.144.stateless_group">
        <source>Stateless addresses</source>
        <translation>상태 비저장 주소</translation>
    </message>
    <message id="template.144.stateless_on">
        <source>Use stateless addresses</source>
        <translation>상태 비저장 주소 사용</translation>
    </message>
    <message id="template.144.stateless_off">
        <source>Do not use</source>
        <translation>사용 안 함</translation>
    </message>
    <message id="template.144.manual_group">
        <source>Manual address</source>
        <translation>수동 주소</translation>
    </message>
    <message id="template.144.manual_on">
        <source>Use a &amp;manual address</source>
        <translation>수동 주소 사용(&amp;M)</translation>
    </message>
    <message id="template.144.manual_off">
        <source>Do not use</source>
        <translation>사용 안 함</translation>
    </message>
    <message id="template.144.manual_address_label">
        <source>&amp;Address:</source>
        <translation>주소(&amp;A):</translation>
    </message>
    <message id="template.144.manual_prefix_label">
        <source>&amp;Prefix length:</source>
        <translation>접두사 길이(&amp;P):</translation>
    </message>
    <message id="template.144.gateway_label">
        <source>&amp;Gateway:</source>
        <translation>게이트웨이(&amp;G):</translation>
    </message>
    <message id="template.144.gateway_prefix_label">
        <source>P&amp;refix length:</source>
        <translation>접두사 길이(&amp;R):</translation>
    </message>
    <message id="template.144.dhcpv6_group">
        <source>DHCPv6</source>
        <translation>DHCPv6</translation>
    </message>
    <message id="template.144.dhcpv6_on">
        <source>Use DHCP&amp;v6</source>
        <translation>DHCPv6 사용(&amp;V)</translation>
    </message>
    <message id="template.144.dhcpv6_off">
        <source>Do not use</source>
        <translation>사용 안 함</translation>
    </message>
    <message id="template.144.dhcpv6_address_label">
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message id="template.144.link_local_label">
        <source>Link-local address:</source>
        <translation>링크 로컬 주소:</translation>
    </message>
    <message id="template.145.frame_type_label">
        <source>&amp;Frame type:</source>
        <translation>프레임 유형(&amp;F):</translation>
    </message>
    <message id="template.147.title">
        <source>Protocol Settings</source>
        <translation>프로토콜 설정</translation>
    </message>
    <message id="template.147.name_label">
        <source>Device &amp;name:</source>
        <translation>장치 이름(&amp;N):</translation>
    </message>
    <message id="template.147.location_label">
        <source>&amp;Location:</source>
        <translation>위치(&amp;L):</translation>
    </message>
    <message id="template.147.help">
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message id="template.148.title">
        <source>Search Settings</source>
        <translation>검색 설정</translation>
    </message>
    <message id="template.148.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="template.149.title">
        <source>Searching</source>
        <translation>검색 중</translation>
    </message>
    <message id="template.149.explanation">
        <source>Searching the network for printers. This takes about 20 seconds.</source>
        <translation>네트워크에서 프린터를 검색하고 있습니다. 약 20초 걸립니다.</translation>
    </message>
    <message id="template.149.hide">
        <source>&amp;Hide</source>
        <translation>숨기기(&amp;H)</translation>
    </message>
    <message id="template.150.title">
        <source>Writing Settings</source>
        <translation>설정 기록 중</translation>
    </message>
    <message id="template.150.explanation">
        <source>Sending the settings to the printer...</source>
        <translation>프린터로 설정을 보내는 중...</translation>
    </message>
    <message id="template.151.title">
        <source>Please Wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message id="template.151.explanation">
        <source>Contacting the printer...</source>
        <translation>프린터에 연결하는 중...</translation>
    </message>
    <message id="string.93" numerus="yes">
        <source>%1 of %n printer(s)</source>
        <extracomment>Status bar text while the filter field over the list is set; %1 is the number of printers the filter shows, %n the number of printers found</extracomment>
        <translation>
            <numerusform>프린터 %n대 중 %1대 표시</numerusform>
        </translation>
    </message>
    <message id="string.94">
        <source>Filter by device name, product name, location, address or MAC (Ctrl+F)</source>
        <extracomment>Hint in the empty filter field above the printer list; each word typed must match one of these columns</extracomment>
        <translation>장치 이름, 제품 이름, 위치, 주소 또는 MAC으로 필터링 (Ctrl+F)</translation>
    </message>
    <message id="string.95">
        <source>Export List</source>
        <extracomment>Caption of the file dialog of File &gt; Export List</extracomment>
        <translation>목록 내보내기</translation>
    </message>
    <message id="string.96">
        <source>CSV table</source>
        <extracomment>File type in the export&apos;s file dialog (comma-separated values for spreadsheets)</extracomment>
        <translation>CSV 표</translation>
    </message>
    <message id="string.97">
        <source>JSON document</source>
        <extracomment>File type in the export&apos;s file dialog</extracomment>
        <translation>JSON 문서</translation>
    </message>
    <message id="string.98">
        <source>The list could not be written there: the folder may be read-only or the disk full. No file was left under that name; choose another folder or make room, then export again.</source>
        <extracomment>Warning: the exported list could not be written (read-only folder, full disk); no file was left under the chosen name</extracomment>
        <translation>목록을 그 위치에 쓸 수 없습니다. 폴더가 읽기 전용이거나 디스크가 가득 찼을 수 있습니다. 그 이름으로 남은 파일은 없습니다. 다른 폴더를 선택하거나 공간을 확보한 다음 다시 내보내십시오.</translation>
    </message>
    <message id="string.99">
        <source>File name:</source>
        <extracomment>Label of the file name field in the export&apos;s file dialog</extracomment>
        <translation>파일 이름:</translation>
    </message>
    <message id="string.101">
        <source>Look in:</source>
        <extracomment>Label of the folder chooser in the export&apos;s file dialog</extracomment>
        <translation>찾는 위치:</translation>
    </message>
    <message id="string.102">
        <source>File type:</source>
        <extracomment>Label of the file type chooser in the export&apos;s file dialog</extracomment>
        <translation>파일 형식:</translation>
    </message>
    <message id="string.103">
        <source>Export</source>
        <extracomment>Accept button of the export&apos;s file dialog</extracomment>
        <translation>내보내기</translation>
    </message>
    <message id="string.104">
        <source>A file of that name already exists. Replace it?</source>
        <extracomment>Question (Yes/No) when the file chosen for the exported list exists already</extracomment>
        <translation>같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message id="string.110">
        <source>Apply Table</source>
        <extracomment>Caption of the file dialog of File &gt; Apply Table, and its accept button</extracomment>
        <translation>표 적용</translation>
    </message>
    <message id="string.111">
        <source>Printer</source>
        <extracomment>Column of the plan dialog: the printer (MAC and model)</extracomment>
        <translation>프린터</translation>
    </message>
    <message id="string.112">
        <source>Setting</source>
        <extracomment>Column of the plan dialog: the setting a row changes</extracomment>
        <translation>설정</translation>
    </message>
    <message id="string.113">
        <source>Change</source>
        <extracomment>Column of the plan dialog (now → new) and of the history window (each setting before → after)</extracomment>
        <translation>변경</translation>
    </message>
    <message id="string.114">
        <source>Outcome</source>
        <extracomment>Column of the plan dialog and of the history window: how the write ended</extracomment>
        <translation>결과</translation>
    </message>
    <message id="string.115">
        <source>To write</source>
        <extracomment>Plan dialog: the printer will be written</extracomment>
        <translation>기록 예정</translation>
    </message>
    <message id="string.116">
        <source>Unchanged</source>
        <extracomment>Plan dialog: the printer already holds every value of its row</extracomment>
        <translation>변경 없음</translation>
    </message>
    <message id="string.117">
        <source>Skipped</source>
        <extracomment>Plan dialog and summary: the printer is not written (not found, marked as a conflict, another model, settings unreadable; the tooltip says which)</extracomment>
        <translation>건너뜀</translation>
    </message>
    <message id="string.118">
        <source>Written</source>
        <extracomment>Outcome: the printer took the new settings</extracomment>
        <translation>기록됨</translation>
    </message>
    <message id="string.119">
        <source>Failed</source>
        <extracomment>Summary after the writes: printers whose write failed</extracomment>
        <translation>실패</translation>
    </message>
    <message id="string.121">
        <source>Its password differs; skipped</source>
        <extracomment>Outcome: the password typed once is not this printer&apos;s (or none was typed)</extracomment>
        <translation>암호가 다름; 건너뜀</translation>
    </message>
    <message id="string.122">
        <source>Not started</source>
        <extracomment>Outcome: the writes were stopped (or refused) before this printer</extracomment>
        <translation>시작 안 함</translation>
    </message>
    <message id="string.123">
        <source>Time</source>
        <extracomment>Column of the history window: when the change was made (UTC)</extracomment>
        <translation>시간</translation>
    </message>
    <message id="string.124">
        <source>The table cannot be applied, so nothing was written:</source>
        <extracomment>Warning; the lines of the table at fault follow, one a line</extracomment>
        <translation>표를 적용할 수 없으므로 아무것도 기록하지 않았습니다:</translation>
    </message>
    <message id="string.125">
        <source>The journal of changes cannot be written, so nothing was changed:</source>
        <extracomment>Warning before a write; why the journal file cannot be written follows</extracomment>
        <translation>변경 기록을 쓸 수 없으므로 아무것도 변경하지 않았습니다:</translation>
    </message>
    <message id="string.129">
        <source>A password change is recorded without the password, so it cannot be undone.</source>
        <extracomment>Warning after Undo on a password change in the history window</extracomment>
        <translation>암호 변경은 암호 없이 기록되므로 실행 취소할 수 없습니다.</translation>
    </message>
    <message id="string.170">
        <source>Subnet Mask</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 subnet mask)</extracomment>
        <translation>서브넷 마스크</translation>
    </message>
    <message id="string.171">
        <source>Default Gateway</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 or IPv6 gateway)</extracomment>
        <translation>기본 게이트웨이</translation>
    </message>
    <message id="string.172">
        <source>Prefix Length</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv6 prefix length)</extracomment>
        <translation>접두사 길이</translation>
    </message>
    <message id="string.173">
        <source>%1: %2</source>
        <extracomment>A setting of one part of the printer in the plan dialog and the history window: %1 the part (IPv4, IPv6), %2 the setting; only the order and the separator are the language&apos;s</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="string.174">
        <source>Factory Reset</source>
        <extracomment>History window: the entry was a reset of the network settings to the factory defaults</extracomment>
        <translation>공장 초기화</translation>
    </message>
    <message id="menu.117.apply_table">
        <source>&amp;Apply Table...</source>
        <translation>표 적용(&amp;A)...</translation>
    </message>
    <message id="menu.117.change_history">
        <source>&amp;History...</source>
        <translation>기록(&amp;H)...</translation>
    </message>
    <message id="template.152.title">
        <source>Apply Table</source>
        <translation>표 적용</translation>
    </message>
    <message id="template.152.apply">
        <source>&amp;Apply</source>
        <translation>적용(&amp;A)</translation>
    </message>
    <message id="template.152.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="template.152.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="template.153.title">
        <source>Change History</source>
        <translation>변경 기록</translation>
    </message>
    <message id="template.153.undo">
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message id="template.153.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>

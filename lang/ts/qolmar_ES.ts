<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="string.1">
        <source>Ready</source>
        <extracomment>Status column: the printer answered at its address</extracomment>
        <translation>Preparada</translation>
    </message>
    <message id="string.2">
        <source>Automatic</source>
        <extracomment>Address method column: an automatic method (BOOTP, RARP or DHCP) is on</extracomment>
        <translation>Automática</translation>
    </message>
    <message id="string.3">
        <source>No answer</source>
        <extracomment>Status column: the printer did not answer</extracomment>
        <translation>Sin respuesta</translation>
    </message>
    <message id="string.4">
        <source>Address in use</source>
        <extracomment>Status column: another device uses the same address</extracomment>
        <translation>Dirección en uso</translation>
    </message>
    <message id="string.5">
        <source>Changed</source>
        <extracomment>Status column: settings were written or reset from this program since the last search</extracomment>
        <translation>Modificada</translation>
    </message>
    <message id="string.6">
        <source>MAC Address</source>
        <extracomment>List column header</extracomment>
        <translation>Dirección MAC</translation>
    </message>
    <message id="string.7">
        <source>Product Name</source>
        <extracomment>List column header</extracomment>
        <translation>Nombre del producto</translation>
    </message>
    <message id="string.8">
        <source>Status</source>
        <extracomment>List column header</extracomment>
        <translation>Estado</translation>
    </message>
    <message id="string.9">
        <source>IP Address</source>
        <extracomment>List column header</extracomment>
        <translation>Dirección IP</translation>
    </message>
    <message id="string.11">
        <source>Fixed</source>
        <extracomment>Address method column: fixed address</extracomment>
        <translation>Fija</translation>
    </message>
    <message id="string.12">
        <source>Method</source>
        <extracomment>List column header</extracomment>
        <translation>Método</translation>
    </message>
    <message id="string.13">
        <source>Searching for printers...</source>
        <extracomment>Status bar text while a search runs</extracomment>
        <translation>Buscando impresoras...</translation>
    </message>
    <message id="string.14" numerus="yes">
        <source>%n printer(s) found</source>
        <extracomment>Status bar text after a search; %n is the number of printers shown</extracomment>
        <translation>
            <numerusform>%n impresora encontrada</numerusform>
            <numerusform>%n impresoras encontradas</numerusform>
        </translation>
    </message>
    <message id="string.15">
        <source>The operation has completed.</source>
        <extracomment>Information message</extracomment>
        <translation>La operación ha finalizado.</translation>
    </message>
    <message id="string.16">
        <source>Reset the network settings of the selected printer to the factory defaults?</source>
        <extracomment>Question before a factory reset (Yes/No)</extracomment>
        <translation>¿Restablecer los valores de fábrica de la configuración de red de la impresora seleccionada?</translation>
    </message>
    <message id="string.17">
        <source>The printer refused the settings (status 4098).</source>
        <extracomment>Warning: the printer reported status 4098 for a settings write</extracomment>
        <translation>La impresora ha rechazado la configuración (estado 4098).</translation>
    </message>
    <message id="string.18">
        <source>The printer refused the settings (status 4097).</source>
        <extracomment>Warning: the printer reported status 4097 for a settings write</extracomment>
        <translation>La impresora ha rechazado la configuración (estado 4097).</translation>
    </message>
    <message id="string.19">
        <source>The printer refused the settings (status 4100).</source>
        <extracomment>Warning: the printer reported status 4100 for a settings write</extracomment>
        <translation>La impresora ha rechazado la configuración (estado 4100).</translation>
    </message>
    <message id="string.23">
        <source>No usable network connection was found. Connect this computer to the network and start the program again.</source>
        <extracomment>Start-up error</extracomment>
        <translation>No se ha encontrado ninguna conexión de red utilizable. Conecte este equipo a la red y vuelva a iniciar el programa.</translation>
    </message>
    <message id="string.24">
        <source>Warning</source>
        <extracomment>Caption of every warning</extracomment>
        <translation>Advertencia</translation>
    </message>
    <message id="string.25">
        <source>Information</source>
        <extracomment>Caption of information and confirmation boxes</extracomment>
        <translation>Información</translation>
    </message>
    <message id="string.26">
        <source>The settings could not be written to the printer.</source>
        <extracomment>Warning</extracomment>
        <translation>No se ha podido escribir la configuración en la impresora.</translation>
    </message>
    <message id="string.27">
        <source>Off</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>Desactivado</translation>
    </message>
    <message id="string.28">
        <source>On</source>
        <extracomment>AppleTalk page list entry</extracomment>
        <translation>Activado</translation>
    </message>
    <message id="string.30">
        <source>An address is not valid.</source>
        <extracomment>Warning</extracomment>
        <translation>Una dirección no es válida.</translation>
    </message>
    <message id="string.38">
        <source>A password may hold only the digits 0 to 9.</source>
        <extracomment>Warning</extracomment>
        <translation>Una contraseña solo puede contener los dígitos del 0 al 9.</translation>
    </message>
    <message id="string.40">
        <source>The new address is already used by another device.</source>
        <extracomment>Warning</extracomment>
        <translation>La nueva dirección ya la utiliza otro dispositivo.</translation>
    </message>
    <message id="string.41">
        <source>Nothing was changed.</source>
        <extracomment>Warning</extracomment>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message id="string.42">
        <source>The printer does not answer.</source>
        <extracomment>Warning</extracomment>
        <translation>La impresora no responde.</translation>
    </message>
    <message id="string.44">
        <source>Device Name</source>
        <extracomment>List column header</extracomment>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message id="string.45">
        <source>Location</source>
        <extracomment>List column header</extracomment>
        <translation>Ubicación</translation>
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
        <translation>Red</translation>
    </message>
    <message id="string.49">
        <source>IPv6 Enabled</source>
        <extracomment>List column header, IPv6 list only</extracomment>
        <translation>IPv6 activado</translation>
    </message>
    <message id="string.50">
        <source>Yes</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>Sí</translation>
    </message>
    <message id="string.51">
        <source>No</source>
        <extracomment>IPv6 enabled column</extracomment>
        <translation>No</translation>
    </message>
    <message id="string.52">
        <source>Automatic addressing is selected, but no method is ticked.</source>
        <extracomment>Warning</extracomment>
        <translation>Se ha elegido el direccionamiento automático, pero no se ha marcado ningún método.</translation>
    </message>
    <message id="string.53">
        <source>Searching</source>
        <extracomment>Caption of the search progress dialog</extracomment>
        <translation>Buscando</translation>
    </message>
    <message id="string.54">
        <source>Writing Settings</source>
        <extracomment>Caption of the settings progress dialog</extracomment>
        <translation>Escribiendo la configuración</translation>
    </message>
    <message id="string.56">
        <source>Multicast</source>
        <extracomment>Tab label of the search settings dialog</extracomment>
        <translation>Multidifusión</translation>
    </message>
    <message id="string.86">
        <source>Addresses</source>
        <extracomment>Tab label of the search settings dialog: the addresses every search also asks directly</extracomment>
        <translation>Direcciones</translation>
    </message>
    <message id="string.87">
        <source>Type an IPv4 or IPv6 address, or an IPv4 prefix such as 198.18.4.0/22.</source>
        <extracomment>Addresses page of the search settings: the typed text is no address or prefix</extracomment>
        <translation>Escriba una dirección IPv4 o IPv6, o un prefijo IPv4 como 198.18.4.0/22.</translation>
    </message>
    <message id="string.88">
        <source>A prefix may stand for at most 4096 addresses (/20 or longer).</source>
        <extracomment>Addresses page of the search settings: the typed prefix stands for too many addresses</extracomment>
        <translation>Un prefijo puede abarcar como máximo 4096 direcciones (/20 o más largo).</translation>
    </message>
    <message id="string.89">
        <source>The list would stand for more than 16384 addresses; remove some or use smaller prefixes.</source>
        <extracomment>Addresses page of the search settings: the list would stand for more addresses than one search asks</extracomment>
        <translation>La lista abarcaría más de 16384 direcciones; quite algunas o use prefijos más pequeños.</translation>
    </message>
    <message id="string.90">
        <source>This address is already in the list.</source>
        <extracomment>Addresses page of the search settings: the typed address is listed already</extracomment>
        <translation>Esta dirección ya está en la lista.</translation>
    </message>
    <message id="string.105">
        <source>A prefix length is a whole number from 0 to 128.</source>
        <extracomment>IPv6 page: a prefix length that is not a number from 0 to 128</extracomment>
        <translation>La longitud del prefijo es un número entero de 0 a 128.</translation>
    </message>
    <message id="string.106">
        <source>A device name or location may not hold control characters or bytes that are not valid text.</source>
        <extracomment>Protocol settings: a device name or location with control characters or invalid text</extracomment>
        <translation>El nombre del dispositivo o la ubicación no pueden contener caracteres de control ni bytes de texto no válidos.</translation>
    </message>
    <message id="string.107">
        <source>A device name or location may be at most 32 bytes long; a character beyond the basic Latin letters takes 2 to 4 bytes.</source>
        <extracomment>Protocol settings: a device name or location longer than its 32-byte field</extracomment>
        <translation>El nombre del dispositivo o la ubicación pueden tener como máximo 32 bytes; un carácter fuera de las letras latinas básicas ocupa de 2 a 4 bytes.</translation>
    </message>
    <message id="string.140">
        <source>Value refused:</source>
        <extracomment>Protocol settings, below the reason a value is refused; the value as typed follows on the next line</extracomment>
        <translation>Valor rechazado:</translation>
    </message>
    <message id="string.108">
        <source>A value in the settings file is not written as it should be:</source>
        <extracomment>Status bar after a search: a value of the settings file is malformed; the file, section and key follow</extracomment>
        <translation>Un valor del archivo de configuración no está escrito correctamente:</translation>
    </message>
    <message id="string.131">
        <source>The search heard more printers than it can list (8192 for one search method) and left the others out, so some printers may be missing from the list. So many answers can also mean that a host on the network answers for printers that do not exist.</source>
        <extracomment>Warning after a search in which a search method heard more printers than its list keeps: printers may be missing</extracomment>
        <translation>La búsqueda oyó más impresoras de las que puede listar (8192 por método de búsqueda) y dejó fuera las demás, por lo que es posible que falten impresoras en la lista. Tantas respuestas también pueden indicar que un equipo de la red responde por impresoras que no existen.</translation>
    </message>
    <message id="string.109">
        <source>This address names no printer: loopback, this computer, multicast or broadcast, 0.0.0.0/8, a network&apos;s own or broadcast address, or a link-local address without its interface (fe80::1%eth0).</source>
        <extracomment>Addresses page of the search settings: the typed address can be no printer's</extracomment>
        <translation>Esta dirección no corresponde a ninguna impresora: bucle local, este equipo, multidifusión o difusión, 0.0.0.0/8, la dirección de red o de difusión de una red, o una dirección de enlace local sin su interfaz (fe80::1%eth0).</translation>
    </message>
    <message id="string.135">
        <source>Or leave the firewall closed: enter the printers&apos; addresses or networks on the Addresses page of Search Settings (File menu), and every search asks them directly.</source>
        <extracomment>Firewall warning after a search that heard nothing: the way that opens nothing, below the commands</extracomment>
        <translation>O deje el cortafuegos cerrado: escriba las direcciones o redes de las impresoras en la página Direcciones de la Configuración de búsqueda (menú Archivo) y cada búsqueda las consultará directamente.</translation>
    </message>
    <message id="string.91">
        <source>Searching…</source>
        <extracomment>List status of a printer a running search has heard but not yet checked</extracomment>
        <translation>Buscando…</translation>
    </message>
    <message id="string.92" numerus="yes">
        <source>%n printer(s) heard so far</source>
        <extracomment>Search dialog: how many printers the running search has heard so far</extracomment>
        <translation>
            <numerusform>%n impresora detectada hasta ahora</numerusform>
            <numerusform>%n impresoras detectadas hasta ahora</numerusform>
        </translation>
    </message>
    <message id="string.67">
        <source>The password is wrong, or the password could not be changed.</source>
        <extracomment>Warning</extracomment>
        <translation>La contraseña es incorrecta o no se ha podido cambiar.</translation>
    </message>
    <message id="string.71">
        <source>The password is wrong.</source>
        <extracomment>Warning</extracomment>
        <translation>La contraseña es incorrecta.</translation>
    </message>
    <message id="string.72">
        <source>Protocol Settings...</source>
        <extracomment>Context menu item</extracomment>
        <translation>Configuración de protocolos...</translation>
    </message>
    <message id="string.73">
        <source>Change Password...</source>
        <extracomment>Context menu item</extracomment>
        <translation>Cambiar contraseña...</translation>
    </message>
    <message id="string.74">
        <source>Open Web Page</source>
        <extracomment>Context menu item</extracomment>
        <translation>Abrir página web</translation>
    </message>
    <message id="string.75">
        <source>The IPv6 network cannot be reached.</source>
        <extracomment>Warning (code 1231)</extracomment>
        <translation>No se puede acceder a la red IPv6.</translation>
    </message>
    <message id="string.76">
        <source>The settings of this printer could not be read. The dialog shows default values.</source>
        <extracomment>Warning before protocol settings of a printer whose settings could not be read</extracomment>
        <translation>No se ha podido leer la configuración de esta impresora. El cuadro de diálogo muestra los valores predeterminados.</translation>
    </message>
    <message id="string.100">
        <source>The program could not start its component layer.</source>
        <extracomment>Start-up error</extracomment>
        <translation>El programa no ha podido iniciar su capa de componentes.</translation>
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
        <translation>Dirección fija</translation>
    </message>
    <message id="string.128">
        <source>Automatic</source>
        <extracomment>IPv4 page: addressing</extracomment>
        <translation>Automática</translation>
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
        <translation>Desactivado</translation>
    </message>
    <message id="string.153">
        <source>Automatic</source>
        <extracomment>NetWare frame type list (record bit 16)</extracomment>
        <translation>Automático</translation>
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
        <translation>Configuración de red Zelvantic</translation>
    </message>
    <message id="platform.yes">
        <source>&amp;Yes</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message id="platform.no">
        <source>&amp;No</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message id="string.58">
        <source>Zelvantic Network Setup Help</source>
        <extracomment>Caption of the help window</extracomment>
        <translation>Ayuda de Configuración de red Zelvantic</translation>
    </message>
    <message id="string.59">
        <source>The help file could not be found:</source>
        <extracomment>Shown inside the help window when the help file is missing; the file's path follows on the next line</extracomment>
        <translation>No se encuentra el archivo de ayuda:</translation>
    </message>
    <message id="string.80">
        <source>This address is not that printer: another device answers there. Search again; nothing was changed.</source>
        <extracomment>Warning: the device answering at the printer's address is another one; nothing was sent to it</extracomment>
        <translation>En esta dirección no responde esa impresora, sino otro dispositivo. Vuelva a buscar; no se ha cambiado nada.</translation>
    </message>
    <message id="string.81">
        <source>You may not send an ICMP echo (ping) from this computer, so whether the new address is free cannot be checked; nothing was changed. Ask the administrator to include your group in net.ipv4.ping_group_range.</source>
        <extracomment>Warning: no ICMP echo may be sent (ping sockets and raw sockets refused), so a new address cannot be checked; nothing was written</extracomment>
        <translation>No tiene permiso para enviar un eco ICMP (ping) desde este equipo, por lo que no se puede comprobar si la nueva dirección está libre; no se ha cambiado nada. Pida al administrador que incluya su grupo en net.ipv4.ping_group_range.</translation>
    </message>
    <message id="string.82">
        <source>No printer answered the search on any network interface, and a firewall is active on this computer: it most likely drops the printers&apos; replies to the search&apos;s broadcasts and multicasts. To let them in, run one of these commands as root, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when a firewall was seen active on this computer; the commands that open it follow on lines of their own</extracomment>
        <translation>Ninguna impresora respondió a la búsqueda en ninguna interfaz de red, y en este equipo hay un cortafuegos activo: lo más probable es que descarte las respuestas de las impresoras a los broadcasts y multicasts de la búsqueda. Para dejarlas pasar, ejecute como root uno de estos comandos y vuelva a buscar. La ayuda explica las reglas y lo que abren.</translation>
    </message>
    <message id="string.83">
        <source>No printer answered the search on any network interface. A firewall on this computer may be dropping the printers&apos; replies to the search&apos;s broadcasts and multicasts. If one is active, run one of these commands as root to let them in, then search again. Help explains the rules and what they open.</source>
        <extracomment>Warning after a search that heard no reply at all, when the program cannot tell whether a firewall is active; the commands that open it follow on lines of their own</extracomment>
        <translation>Ninguna impresora respondió a la búsqueda en ninguna interfaz de red. Puede que un cortafuegos de este equipo esté descartando las respuestas de las impresoras a los broadcasts y multicasts de la búsqueda. Si hay uno activo, ejecute como root uno de estos comandos para dejarlas pasar y vuelva a buscar. La ayuda explica las reglas y lo que abren.</translation>
    </message>
    <message id="string.85">
        <source>The search stopped asking printers after its limit of requests. Some printers may be missing from the list or shown without their addresses checked.</source>
        <extracomment>Warning after a search that reached its limit of requests: some printers were not asked or not checked</extracomment>
        <translation>La búsqueda dejó de consultar impresoras al alcanzar su límite de solicitudes. Es posible que falten impresoras en la lista o que se muestren sin haber comprobado sus direcciones.</translation>
    </message>
    <message id="string.84">
        <source>The library settings file qolmal.ini cannot be read by this user, so the printers&apos; factory communities are used and printers set up with other communities will not answer. Ask the administrator to add you to the group qolmax, then log in again.</source>
        <extracomment>Warning at start: qolmal.ini exists but this user may not read it, so the printers&apos; default SNMP communities apply</extracomment>
        <translation>Este usuario no puede leer el archivo de configuración de la biblioteca qolmal.ini, por lo que se usan las comunidades de fábrica de las impresoras y las impresoras configuradas con otras comunidades no responderán. Pida al administrador que le añada al grupo qolmax y vuelva a iniciar sesión.</translation>
    </message>
    <message id="menu.117.file">
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message id="menu.117.printer">
        <source>&amp;Printer</source>
        <translation>&amp;Impresora</translation>
    </message>
    <message id="menu.117.help">
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message id="menu.117.search_again">
        <source>&amp;Search Again</source>
        <translation>&amp;Buscar de nuevo</translation>
    </message>
    <message id="menu.117.search_settings">
        <source>Search Se&amp;ttings...</source>
        <translation>&amp;Configuración de búsqueda...</translation>
    </message>
    <message id="menu.117.exit">
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message id="menu.117.export_list">
        <source>&amp;Export List...</source>
        <translation>E&amp;xportar lista...</translation>
    </message>
    <message id="menu.117.protocol_settings">
        <source>&amp;Protocol Settings...</source>
        <translation>Configuración de &amp;protocolos...</translation>
    </message>
    <message id="menu.117.factory_reset">
        <source>&amp;Factory Reset</source>
        <translation>Restablecer valores de &amp;fábrica</translation>
    </message>
    <message id="menu.117.change_password">
        <source>&amp;Change Password...</source>
        <translation>Cambiar co&amp;ntraseña...</translation>
    </message>
    <message id="menu.117.web_page">
        <source>Open &amp;Web Page</source>
        <translation>Abrir página &amp;web</translation>
    </message>
    <message id="menu.117.about">
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message id="template.128.title">
        <source>About Zelvantic Network Setup</source>
        <translation>Acerca de Configuración de red Zelvantic</translation>
    </message>
    <message id="template.128.product">
        <source>Zelvantic Network Setup</source>
        <translation>Configuración de red Zelvantic</translation>
    </message>
    <message id="template.128.version_label">
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message id="template.128.copy_year_label">
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message id="platform.ok">
        <source>OK</source>
        <extracomment>Standard button of message boxes</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message id="template.138.explanation">
        <source>These settings apply to the multicast part of the search (SLP). They take effect at the next Search Again.</source>
        <translation>Esta configuración se aplica a la parte de multidifusión de la búsqueda (SLP). Tendrá efecto en la próxima búsqueda.</translation>
    </message>
    <message id="template.138.hops_label">
        <source>&amp;Hops (routers a request may pass):</source>
        <translation>&amp;Saltos (routers que puede atravesar una solicitud):</translation>
    </message>
    <message id="template.138.wait_label">
        <source>&amp;Wait for each reply (seconds):</source>
        <translation>&amp;Espera de cada respuesta (segundos):</translation>
    </message>
    <message id="template.139.explanation">
        <source>Printers behind a router do not hear the search's broadcasts. Every search also asks these addresses directly: IPv4 or IPv6 addresses, or IPv4 prefixes of at most 4096 addresses (such as 198.18.4.0/22).</source>
        <translation>Las impresoras detrás de un router no reciben las difusiones de la búsqueda. Cada búsqueda pregunta también directamente a estas direcciones: direcciones IPv4 o IPv6, o prefijos IPv4 de como máximo 4096 direcciones (por ejemplo 198.18.4.0/22).</translation>
    </message>
    <message id="template.139.address_label">
        <source>Add&amp;ress or prefix:</source>
        <translation>Di&amp;rección o prefijo:</translation>
    </message>
    <message id="template.139.add">
        <source>&amp;Add</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message id="template.139.remove">
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message id="template.139.help">
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message id="template.141.title">
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message id="template.141.prompt">
        <source>A password consists of up to 7 digits (0 to 9).</source>
        <translation>Una contraseña consta de hasta 7 dígitos (del 0 al 9).</translation>
    </message>
    <message id="template.141.current_label">
        <source>&amp;Current password:</source>
        <translation>Contraseña &amp;actual:</translation>
    </message>
    <message id="template.141.new_label">
        <source>&amp;New password:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message id="template.141.again_label">
        <source>Con&amp;firm new password:</source>
        <translation>&amp;Confirmar nueva contraseña:</translation>
    </message>
    <message id="platform.cancel">
        <source>Cancel</source>
        <extracomment>Standard cancel button of dialogs</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="platform.help">
        <source>&amp;Help</source>
        <extracomment>Standard help button of message boxes</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message id="template.142.title">
        <source>Device Password</source>
        <translation>Contraseña del dispositivo</translation>
    </message>
    <message id="template.142.prompt">
        <source>This printer is protected by a password. Enter the password of the printer:</source>
        <translation>Esta impresora está protegida con una contraseña. Introduzca la contraseña de la impresora:</translation>
    </message>
    <message id="template.142.password_label">
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message id="template.143.protocol_label">
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message id="template.143.addressing_label">
        <source>&amp;Get the IP address:</source>
        <translation>&amp;Obtener la dirección IP:</translation>
    </message>
    <message id="template.143.methods">
        <source>Automatic addressing by</source>
        <translation>Direccionamiento automático mediante</translation>
    </message>
    <message id="template.143.address_label">
        <source>&amp;IP address:</source>
        <translation>Dirección &amp;IP:</translation>
    </message>
    <message id="template.143.mask_label">
        <source>&amp;Subnet mask:</source>
        <translation>&amp;Máscara de subred:</translation>
    </message>
    <message id="template.143.gateway_label">
        <source>Default gate&amp;way:</source>
        <translation>Puerta de enlace &amp;predeterminada:</translation>
    </message>
    <message id="template.144.ipv6_group">
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message id="template.144.ipv6_on">
        <source>&amp;Enable</source>
        <translation>&amp;Activar</translation>
    </message>
    <message id="template.144.ipv6_off">
        <source>&amp;Disable</source>
        <translation>&amp;Desactivar</translation>
    </message>
    <message id="template.144.stateless_group">
        <source>Stateless addresses</source>
        <translation>Direcciones sin estado</translation>
    </message>
    <message id="template.144.stateless_on">
        <source>Use stateless addresses</source>
        <translation>Usar direcciones sin estado</translation>
    </message>
    <message id="template.144.stateless_off">
        <source>Do not use</source>
        <translation>No usar</translation>
    </message>
    <message id="template.144.manual_group">
        <source>Manual address</source>
        <translation>Dirección manual</translation>
    </message>
    <message id="template.144.manual_on">
        <source>Use a &amp;manual address</source>
        <translation>Usar una dirección &amp;manual</translation>
    </message>
    <message id="template.144.manual_off">
        <source>Do not use</source>
        <translation>No usar</translation>
    </message>
    <message id="template.144.manual_address_label">
        <source>&amp;Address:</source>
        <translation>Dir&amp;ección:</translation>
    </message>
    <message id="template.144.manual_prefix_label">
        <source>&amp;Prefix length:</source>
        <translation>Longitud del &amp;prefijo:</translation>
    </message>
    <message id="template.144.gateway_label">
        <source>&amp;Gateway:</source>
        <translation>Puer&amp;ta de enlace:</translation>
    </message>
    <message id="template.144.gateway_prefix_label">
        <source>P&amp;refix length:</source>
        <translation>Longitud del p&amp;refijo:</translation>
    </message>
    <message id="template.144.dhcpv6_group">
        <source>DHCPv6</source>
        <translation>DHCPv6</translation>
    </message>
    <message id="template.144.dhcpv6_on">
        <source>Use DHCP&amp;v6</source>
        <translation>Usar DHCP&amp;v6</translation>
    </message>
    <message id="template.144.dhcpv6_off">
        <source>Do not use</source>
        <translation>No usar</translation>
    </message>
    <message id="template.144.dhcpv6_address_label">
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message id="template.144.link_local_label">
        <source>Link-local address:</source>
        <translation>Dirección de vínculo local:</translation>
    </message>
    <message id="template.145.frame_type_label">
        <source>&amp;Frame type:</source>
        <translation>Tipo de &amp;trama:</translation>
    </message>
    <message id="template.147.title">
        <source>Protocol Settings</source>
        <translation>Configuración de protocolos</translation>
    </message>
    <message id="template.147.name_label">
        <source>Device &amp;name:</source>
        <translation>&amp;Nombre del dispositivo:</translation>
    </message>
    <message id="template.147.location_label">
        <source>&amp;Location:</source>
        <translation>&amp;Ubicación:</translation>
    </message>
    <message id="template.147.help">
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message id="template.148.title">
        <source>Search Settings</source>
        <translation>Configuración de búsqueda</translation>
    </message>
    <message id="template.148.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="template.149.title">
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message id="template.149.explanation">
        <source>Searching the network for printers. This takes about 20 seconds.</source>
        <translation>Buscando impresoras en la red. Tarda unos 20 segundos.</translation>
    </message>
    <message id="template.149.hide">
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message id="template.150.title">
        <source>Writing Settings</source>
        <translation>Escribiendo la configuración</translation>
    </message>
    <message id="template.150.explanation">
        <source>Sending the settings to the printer...</source>
        <translation>Enviando la configuración a la impresora...</translation>
    </message>
    <message id="template.151.title">
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message id="template.151.explanation">
        <source>Contacting the printer...</source>
        <translation>Conectando con la impresora...</translation>
    </message>
    <message id="string.93" numerus="yes">
        <source>%1 of %n printer(s)</source>
        <extracomment>Status bar text while the filter field over the list is set; %1 is the number of printers the filter shows, %n the number of printers found</extracomment>
        <translation>
            <numerusform>%1 de %n impresora</numerusform>
            <numerusform>%1 de %n impresoras</numerusform>
        </translation>
    </message>
    <message id="string.94">
        <source>Filter by device name, product name, location, address or MAC (Ctrl+F)</source>
        <extracomment>Hint in the empty filter field above the printer list; each word typed must match one of these columns</extracomment>
        <translation>Filtrar por nombre del dispositivo, nombre del producto, ubicación, dirección o MAC (Ctrl+F)</translation>
    </message>
    <message id="string.95">
        <source>Export List</source>
        <extracomment>Caption of the file dialog of File &gt; Export List</extracomment>
        <translation>Exportar lista</translation>
    </message>
    <message id="string.96">
        <source>CSV table</source>
        <extracomment>File type in the export&apos;s file dialog (comma-separated values for spreadsheets)</extracomment>
        <translation>Tabla CSV</translation>
    </message>
    <message id="string.97">
        <source>JSON document</source>
        <extracomment>File type in the export&apos;s file dialog</extracomment>
        <translation>Documento JSON</translation>
    </message>
    <message id="string.98">
        <source>The list could not be written there: the folder may be read-only or the disk full. No file was left under that name; choose another folder or make room, then export again.</source>
        <extracomment>Warning: the exported list could not be written (read-only folder, full disk); no file was left under the chosen name</extracomment>
        <translation>No se pudo escribir la lista allí: puede que la carpeta sea de solo lectura o que el disco esté lleno. No ha quedado ningún archivo con ese nombre; elija otra carpeta o libere espacio y vuelva a exportar.</translation>
    </message>
    <message id="string.99">
        <source>File name:</source>
        <extracomment>Label of the file name field in the export&apos;s file dialog</extracomment>
        <translation>Nombre de archivo:</translation>
    </message>
    <message id="string.101">
        <source>Look in:</source>
        <extracomment>Label of the folder chooser in the export&apos;s file dialog</extracomment>
        <translation>Buscar en:</translation>
    </message>
    <message id="string.102">
        <source>File type:</source>
        <extracomment>Label of the file type chooser in the export&apos;s file dialog</extracomment>
        <translation>Tipo de archivo:</translation>
    </message>
    <message id="string.103">
        <source>Export</source>
        <extracomment>Accept button of the export&apos;s file dialog</extracomment>
        <translation>Exportar</translation>
    </message>
    <message id="string.104">
        <source>A file of that name already exists. Replace it?</source>
        <extracomment>Question (Yes/No) when the file chosen for the exported list exists already</extracomment>
        <translation>Ya existe un archivo con ese nombre. ¿Desea reemplazarlo?</translation>
    </message>
    <message id="string.110">
        <source>Apply Table</source>
        <extracomment>Caption of the file dialog of File &gt; Apply Table, and its accept button</extracomment>
        <translation>Aplicar tabla</translation>
    </message>
    <message id="string.111">
        <source>Printer</source>
        <extracomment>Column of the plan dialog: the printer (MAC and model)</extracomment>
        <translation>Impresora</translation>
    </message>
    <message id="string.112">
        <source>Setting</source>
        <extracomment>Column of the plan dialog: the setting a row changes</extracomment>
        <translation>Ajuste</translation>
    </message>
    <message id="string.113">
        <source>Change</source>
        <extracomment>Column of the plan dialog (now → new) and of the history window (each setting before → after)</extracomment>
        <translation>Cambio</translation>
    </message>
    <message id="string.114">
        <source>Outcome</source>
        <extracomment>Column of the plan dialog and of the history window: how the write ended</extracomment>
        <translation>Resultado</translation>
    </message>
    <message id="string.115">
        <source>To write</source>
        <extracomment>Plan dialog: the printer will be written</extracomment>
        <translation>Por escribir</translation>
    </message>
    <message id="string.116">
        <source>Unchanged</source>
        <extracomment>Plan dialog: the printer already holds every value of its row</extracomment>
        <translation>Sin cambios</translation>
    </message>
    <message id="string.117">
        <source>Skipped</source>
        <extracomment>Plan dialog and summary: the printer is not written (not found, marked as a conflict, another model, settings unreadable; the tooltip says which)</extracomment>
        <translation>Omitida</translation>
    </message>
    <message id="string.118">
        <source>Written</source>
        <extracomment>Outcome: the printer took the new settings</extracomment>
        <translation>Escrito</translation>
    </message>
    <message id="string.119">
        <source>Failed</source>
        <extracomment>Summary after the writes: printers whose write failed</extracomment>
        <translation>Con error</translation>
    </message>
    <message id="string.121">
        <source>Its password differs; skipped</source>
        <extracomment>Outcome: the password typed once is not this printer&apos;s (or none was typed)</extracomment>
        <translation>Su contraseña es distinta; omitida</translation>
    </message>
    <message id="string.122">
        <source>Not started</source>
        <extracomment>Outcome: the writes were stopped (or refused) before this printer</extracomment>
        <translation>No iniciado</translation>
    </message>
    <message id="string.123">
        <source>Time</source>
        <extracomment>Column of the history window: when the change was made (UTC)</extracomment>
        <translation>Hora</translation>
    </message>
    <message id="string.124">
        <source>The table cannot be applied, so nothing was written:</source>
        <extracomment>Warning; the lines of the table at fault follow, one a line</extracomment>
        <translation>La tabla no se puede aplicar, así que no se ha escrito nada:</translation>
    </message>
    <message id="string.125">
        <source>The journal of changes cannot be written, so nothing was changed:</source>
        <extracomment>Warning before a write; why the journal file cannot be written follows</extracomment>
        <translation>No se puede escribir el registro de cambios, así que no se ha cambiado nada:</translation>
    </message>
    <message id="string.129">
        <source>A password change is recorded without the password, so it cannot be undone.</source>
        <extracomment>Warning after Undo on a password change in the history window</extracomment>
        <translation>Un cambio de contraseña se registra sin la contraseña, así que no se puede deshacer.</translation>
    </message>
    <message id="string.170">
        <source>Subnet Mask</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 subnet mask)</extracomment>
        <translation>Máscara de subred</translation>
    </message>
    <message id="string.171">
        <source>Default Gateway</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv4 or IPv6 gateway)</extracomment>
        <translation>Puerta de enlace predeterminada</translation>
    </message>
    <message id="string.172">
        <source>Prefix Length</source>
        <extracomment>Name of a setting in the plan dialog and the history window (IPv6 prefix length)</extracomment>
        <translation>Longitud del prefijo</translation>
    </message>
    <message id="string.173">
        <source>%1: %2</source>
        <extracomment>A setting of one part of the printer in the plan dialog and the history window: %1 the part (IPv4, IPv6), %2 the setting; only the order and the separator are the language&apos;s</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="string.174">
        <source>Factory Reset</source>
        <extracomment>History window: the entry was a reset of the network settings to the factory defaults</extracomment>
        <translation>Restablecimiento de valores de fábrica</translation>
    </message>
    <message id="menu.117.apply_table">
        <source>&amp;Apply Table...</source>
        <translation>Aplicar &amp;tabla...</translation>
    </message>
    <message id="menu.117.change_history">
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message id="template.152.title">
        <source>Apply Table</source>
        <translation>Aplicar tabla</translation>
    </message>
    <message id="template.152.apply">
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message id="template.152.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="template.152.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="template.153.title">
        <source>Change History</source>
        <translation>Historial de cambios</translation>
    </message>
    <message id="template.153.undo">
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message id="template.153.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>

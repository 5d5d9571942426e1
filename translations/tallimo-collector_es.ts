<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CollectorOptions</name>
    <message>
        <source>
Collects the results that Vumo Tallimo sends over the classroom network when a
round ends, and prints each one as a line of CSV:
  name, product, skill level, score, time and date

Setting up a classroom:
  1. Make a key file once (it holds a new, random program id):
       tallimo-collector --new-key-file MarkloKeyFile
  2. Copy that file, named exactly MarkloKeyFile, into the folder that holds
     Vumo Tallimo on every pupil&apos;s computer. Vumo Tallimo then asks for the
     pupil&apos;s name at the end of a round and sends the result.
  3. On the teacher&apos;s computer, start collecting and keep it running:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     Stop it with Ctrl+C. The CSV file opens in any spreadsheet program.

On a machine without a screen, the collector can also keep the results in
Marklo&apos;s database, an SQLite file or a school&apos;s PostgreSQL server:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Room 4&quot; \
      --database &apos;postgresql://teacher@db.school.example/marklo&apos;
A PostgreSQL password is never given on the command line: it comes from
~/.pgpass, a service file (PGSERVICE) or PGPASSWORD.

All computers must be on the same local network, and UDP port 5563 must be
allowed in by the teacher&apos;s firewall. Results sent while the collector is not
running are lost; nothing is sent again.</source>
        <translation>
Recoge los resultados que Vumo Tallimo envía por la red del aula al terminar
una ronda, y escribe cada uno como una línea CSV:
  nombre, producto, nivel, puntos, hora y fecha

Preparar un aula:
  1. Cree una vez un archivo de clave (contiene un id de programa nuevo y
     aleatorio):
       tallimo-collector --new-key-file MarkloKeyFile
  2. Copie ese archivo, con el nombre exacto MarkloKeyFile, en la carpeta que
     contiene Vumo Tallimo en la computadora de cada alumno. Vumo Tallimo pide
     entonces el nombre del alumno al final de una ronda y envía el resultado.
  3. En la computadora del docente, inicie la recogida y deje el recolector
     en marcha:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     Deténgalo con Ctrl+C. El archivo CSV se abre con cualquier programa de
     hojas de cálculo.

En una máquina sin pantalla, el recolector también puede guardar los
resultados en la base de datos de Marklo, un archivo SQLite o un servidor
PostgreSQL de la escuela:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Aula 4&quot; \
      --database &apos;postgresql://docente@db.escuela.example/marklo&apos;
La contraseña de PostgreSQL nunca se da en la línea de comandos: se toma de
~/.pgpass, de un archivo de servicio (PGSERVICE) o de PGPASSWORD.

Todas las computadoras deben estar en la misma red local, y el cortafuegos
del docente debe dejar entrar el puerto UDP 5563. Los resultados enviados
mientras el recolector no está en marcha se pierden; nada se vuelve a enviar.</translation>
    </message>
    <message>
        <source>tallimo-collector: %1
Try &apos;tallimo-collector --help&apos;.</source>
        <translation>tallimo-collector: %1
Pruebe &apos;tallimo-collector --help&apos;.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Collect for the program id in line 2 of this key file.</source>
        <translation>Recoge para el id de programa de la línea 2 de este archivo de clave.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Write a new key file with a fresh random program id, then collect for it. An existing file is never overwritten.</source>
        <translation>Escribe un archivo de clave nuevo con un id de programa aleatorio nuevo y luego recoge para él. Nunca se sobrescribe un archivo existente.</translation>
    </message>
    <message>
        <source>Also append every result to this CSV file (a header line is written when the file is new).</source>
        <translation>Añade también cada resultado a este archivo CSV (si el archivo es nuevo, se escribe una línea de encabezado).</translation>
    </message>
    <message>
        <source>Store every result in this database before printing it, as Marklo does: an SQLite file (a path, or sqlite:PATH) or postgresql://USER@HOST:PORT/DATABASE (?host=/socket/folder, ?sslmode=..., ?service=... also work).</source>
        <translation>Guarda cada resultado en esta base de datos antes de escribirlo, como hace Marklo: un archivo SQLite (una ruta, o sqlite:RUTA) o postgresql://USUARIO@SERVIDOR:PUERTO/BASEDEDATOS (también funcionan ?host=/carpeta/del/socket, ?sslmode=..., ?service=...).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>destino</translation>
    </message>
    <message>
        <source>The classroom that the stored results come from (with --database; default: this computer&apos;s name).</source>
        <translation>El aula de la que vienen los resultados guardados (con --database; por defecto: el nombre de esta computadora).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Stop after this many results.</source>
        <translation>Se detiene tras este número de resultados.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>Stop after this many seconds (with --count: exit status 3 if fewer results arrived).</source>
        <translation>Se detiene tras este número de segundos (con --count: estado de salida 3 si llegaron menos resultados).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Collect for this program id (line 2 of the pupils&apos; key file).</source>
        <translation>Recoge para este id de programa (línea 2 del archivo de clave de los alumnos).</translation>
    </message>
    <message>
        <source>give only one program id</source>
        <translation>indique un solo id de programa</translation>
    </message>
    <message>
        <source>give exactly one of: a program id, --key-file or --new-key-file</source>
        <translation>indique exactamente uno de estos: un id de programa, --key-file o --new-key-file</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>el id de programa está vacío</translation>
    </message>
    <message>
        <source>--classroom goes with --database</source>
        <translation>--classroom va con --database</translation>
    </message>
    <message>
        <source>--count needs a whole number of 1 or more</source>
        <translation>--count necesita un número entero de 1 o más</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0 (at most 24 days)</source>
        <translation>--timeout necesita un número de segundos mayor que 0 (como máximo 24 días)</translation>
    </message>
    <message>
        <source>program-id</source>
        <translation>id-de-programa</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>un informe de puntos</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>demasiado corto para una cabecera de mensaje</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>más grande de lo que puede ser un informe de puntos</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>su campo de longitud no coincide con su tamaño</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>no es un informe de puntos (número de comando incorrecto)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>su texto no es UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation>%1 ya existe; un archivo de clave nunca se sobrescribe: úselo tal como está o elija otro nombre</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Reconocimiento simple</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Práctica de sumas</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Práctica de restas</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplificar fracciones</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Estimar fracciones</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Modo desconocido</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation>Vumo Tallimo no envía nada con un id de programa de 4 caracteres o menos, como «%1».</translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation>232.0.0.0/8, que está reservado para multidifusión de origen específico</translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation>224.0.0.0/24, que está reservado para el tráfico de control de la propia red</translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation>El id de programa «%1» envía al grupo %2, en %3: puede que los conmutadores y enrutadores de la red no dejen pasar sus resultados. Cree un archivo de clave nuevo para el aula si los resultados no llegan.</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>el id de programa está vacío</translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation>%1 no existe, no se puede leer o no tiene un id de programa en su línea 2</translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation>Se escribió el archivo de clave %1 con el nuevo id de programa «%2». Cópielo, con el nombre MarkloKeyFile, junto a Vumo Tallimo en la computadora de cada alumno.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>su primera línea no termina dentro de sus primeros %1 MiB</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>su segunda línea no termina dentro de %1 KiB</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>su segunda línea contiene un byte NUL</translation>
    </message>
</context>
<context>
    <name>tallimo-collector</name>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Storing the results in %1 (classroom &quot;%2&quot;).</source>
        <translation>Guardando los resultados en %1 (aula «%2»).</translation>
    </message>
</context>
<context>
    <name>tallimo::ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation>no se puede usar el puerto UDP %1: %2</translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation>no se puede unir al grupo %1 (¿está la computadora conectada a una red?): %2</translation>
    </message>
</context>
<context>
    <name>tallimo::collector::Collector</name>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3). Waiting for results...</source>
        <translation>Recogiendo para el id de programa «%1» (grupo %2, puerto UDP %3). Esperando resultados...</translation>
    </message>
    <message>
        <source>Received %1; ignored %2.</source>
        <translation>Recibidos: %1; ignorados: %2.</translation>
    </message>
    <message>
        <source>Ignored a datagram of %1 from %2: %3 (%4 ignored so far).</source>
        <translation>Se ignoró un datagrama de %1 procedente de %2: %3 (ignorados hasta ahora: %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed datagram(s)</source>
        <translation>
            <numerusform>%n datagrama mal formado</numerusform>
            <numerusform>%n datagramas mal formados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallimo::collector::ReportRecorder</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>storing the %1 that waited in %2 when it last stopped.</source>
        <translation>guardando lo que esperaba en %2 cuando se detuvo la última vez: %1.</translation>
    </message>
    <message>
        <source>could not store a result in the database %1: %2
The results are still printed and kept in %3; they will be stored when the database takes them again (trying again in %4 s).</source>
        <translation>no se pudo guardar un resultado en la base de datos %1: %2
Los resultados se siguen escribiendo y se conservan en %3; se guardarán cuando la base de datos vuelva a aceptarlos (nuevo intento en %4 s).</translation>
    </message>
    <message>
        <source>the database %1 refuses the results: %2 (%3 waiting).</source>
        <translation>la base de datos %1 rechaza los resultados: %2 (%3 en espera).</translation>
    </message>
    <message>
        <source>the database %1 does not answer (%2); the results are still printed and kept in %3 (%4 waiting).</source>
        <translation>la base de datos %1 no responde (%2); los resultados se siguen escribiendo y se conservan en %3 (%4 en espera).</translation>
    </message>
    <message>
        <source>the database %1 took the %2 that had waited for it.</source>
        <translation>la base de datos %1 aceptó lo que la esperaba: %2.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the database %2: %3
They are in the output above, and kept in %4 to be stored at the next start.</source>
        <translation>no se pudo guardar en la base de datos %2: %1 (%3)
Todo está en la salida de arriba y se conserva en %4 para guardarlo en el próximo inicio.</translation>
    </message>
    <message>
        <source>could not append to %1: %2</source>
        <translation>no se pudo añadir a %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
</context>
</TS>

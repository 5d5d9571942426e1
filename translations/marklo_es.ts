<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>The teacher&apos;s class board for Vumo Tallimo</source>
        <translation>El tablero de clase del docente para Vumo Tallimo</translation>
    </message>
    <message>
        <source>Marklo collects the results of the pupils&apos; Vumo Tallimo rounds on the classroom network as they finish, keeps every one safely in a database, and shows them live, per pupil and per class, with charts, CSV export and a printable class report. Several classrooms can share one PostgreSQL database.</source>
        <translation>Marklo recoge por la red del aula los resultados de las rondas de Vumo Tallimo de los alumnos a medida que terminan, guarda cada uno de forma segura en una base de datos y los muestra en tiempo real, por alumno y por clase, con gráficos, exportación a CSV y un informe de clase para imprimir. Varias aulas pueden compartir una misma base de datos PostgreSQL.</translation>
    </message>
</context>
<context>
    <name>DatabaseTarget</name>
    <message>
        <source>The database address is not a valid URL: %1</source>
        <translation>La dirección de la base de datos no es una URL válida: %1</translation>
    </message>
    <message>
        <source>A password does not go in the database address. Put it in ~/.pgpass (or a PostgreSQL service file, or PGPASSWORD) instead.</source>
        <translation>La contraseña no va en la dirección de la base de datos. Póngala en ~/.pgpass (o en un archivo de servicio de PostgreSQL, o en PGPASSWORD).</translation>
    </message>
    <message>
        <source>The database port &quot;%1&quot; is not a port number.</source>
        <translation>El puerto de la base de datos «%1» no es un número de puerto.</translation>
    </message>
    <message>
        <source>The database option &quot;%1&quot; is not one that is passed on to PostgreSQL.</source>
        <translation>La opción de base de datos «%1» no es de las que se pasan a PostgreSQL.</translation>
    </message>
    <message>
        <source>No database was named.</source>
        <translation>No se ha indicado ninguna base de datos.</translation>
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
    <name>DesktopEntry</name>
    <message>
        <source>Class Board</source>
        <translation>Tablero de clase</translation>
    </message>
    <message>
        <source>Collect and follow your pupils&apos; Vumo Tallimo results</source>
        <translation>Recoja y siga los resultados de Vumo Tallimo de sus alumnos</translation>
    </message>
    <message>
        <source>fractions;results;class;teacher;</source>
        <translation>fracciones;resultados;clase;docente;profesor;maestro;fractions;results;class;teacher;</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name given)</source>
        <translation>(sin nombre)</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>every day</source>
        <translation>todos los días</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <translation>%1 (no está en la lista de clase)</translation>
    </message>
    <message>
        <source>%1 (no school id)</source>
        <translation>%1 (sin identificador escolar)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>School id</source>
        <translation>Identificador escolar</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>%1: average %</source>
        <translation>%1: media %</translation>
    </message>
    <message>
        <source>%1: last %</source>
        <translation>%1: última %</translation>
    </message>
    <message>
        <source>%1: best %</source>
        <translation>%1: mejor %</translation>
    </message>
    <message>
        <source>%1: struggling</source>
        <translation>%1: con dificultades</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Hora del alumno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Class list</source>
        <translation>Lista de clase</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Other spellings</source>
        <translation>Otras formas de escribir</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Name the file to write with --output</source>
        <translation>Indique el archivo que se escribirá con --output</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>No existe la carpeta %1</translation>
    </message>
    <message>
        <source>Class list of %1: %2 pupils added, %3 updated</source>
        <translation>Lista de clase de %1: %2 alumnos añadidos, %3 actualizados</translation>
    </message>
    <message>
        <source>Wrote %1 results to %2</source>
        <translation>%1 resultados escritos en %2</translation>
    </message>
    <message>
        <source>No pupil named %1 is in the database</source>
        <translation>No hay ningún alumno llamado %1 en la base de datos</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>%1 escritos en %2</translation>
    </message>
    <message>
        <source>Erasing %1 removes %2. Nothing was erased: add --yes to erase it.</source>
        <translation>Borrar a %1 elimina %2. No se ha borrado nada: añada --yes para borrarlo.</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>%1 borrado: %2</translation>
    </message>
    <message>
        <source>Wrote the grades of %1 for %2 to %3</source>
        <translation>Calificaciones de %1 para %2 escritas en %3</translation>
    </message>
    <message>
        <source>No OneRoster roster named this class&apos;s id; the classroom&apos;s name stands for it, so import the roster before the marks</source>
        <translation>Ninguna lista OneRoster ha indicado el identificador de esta clase; el nombre del aula lo sustituye, así que importe la lista antes de las calificaciones</translation>
    </message>
    <message>
        <source>Left out, as the school&apos;s systems would not know them: %1</source>
        <translation>Omitidos, porque los sistemas de la escuela no los conocerían: %1</translation>
    </message>
    <message>
        <source>Name the classroom with --classroom</source>
        <translation>Indique el aula con --classroom</translation>
    </message>
    <message>
        <source>There is no database %1</source>
        <translation>No existe la base de datos %1</translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is not a OneRoster roster: it has no manifest.csv</source>
        <translation>%1 no es una lista OneRoster: no tiene manifest.csv</translation>
    </message>
    <message>
        <source>The roster&apos;s manifest names no OneRoster 1.x version</source>
        <translation>El manifiesto de la lista no indica ninguna versión 1.x de OneRoster</translation>
    </message>
    <message>
        <source>The roster needs users.csv and enrollments.csv</source>
        <translation>La lista necesita users.csv y enrollments.csv</translation>
    </message>
    <message>
        <source>The roster enrols no student in any class</source>
        <translation>La lista no inscribe a ningún alumno en ninguna clase</translation>
    </message>
    <message>
        <source>The roster has several classes (%1); name one with the classroom</source>
        <translation>La lista tiene varias clases (%1); indique una como aula</translation>
    </message>
    <message>
        <source>There is no file %1</source>
        <translation>No existe el archivo %1</translation>
    </message>
    <message>
        <source>%1 is not a class list: it names no pupil</source>
        <translation>%1 no es una lista de clase: no nombra a ningún alumno</translation>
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
    <name>PeriodChoice</name>
    <message>
        <source>Every lesson and day</source>
        <translation>Todas las sesiones y días</translation>
    </message>
    <message>
        <source>Lessons in %1</source>
        <translation>Sesiones en %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Día %1</translation>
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
    <name>PupilRecordsText</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed result(s)</source>
        <translation>
            <numerusform>%n resultado eliminado</numerusform>
            <numerusform>%n resultados eliminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) of the name</source>
        <translation>
            <numerusform>%n forma de escribir el nombre</numerusform>
            <numerusform>%n formas de escribir el nombre</numerusform>
        </translation>
    </message>
    <message>
        <source>the class-list entry in %1</source>
        <translation>la entrada en la lista de clase de %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Add to the Class List</source>
        <translation>Añadir a la lista de clase</translation>
    </message>
    <message>
        <source>A new pupil: %1</source>
        <translation>Un alumno nuevo: %1</translation>
    </message>
    <message>
        <source>Another spelling of %1</source>
        <translation>Otra forma de escribir %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on nobody&apos;s class list. It is:</source>
        <translation>«%1» no está en ninguna lista de clase. Es:</translation>
    </message>
    <message>
        <source>Who Is Struggling</source>
        <translation>Quién tiene dificultades</translation>
    </message>
    <message>
        <source>A pupil is struggling in a mode when the average is below</source>
        <translation>Un alumno tiene dificultades en un modo cuando su promedio está por debajo de</translation>
    </message>
    <message>
        <source>over the mode&apos;s last rounds, this many</source>
        <translation>calculado sobre este número de rondas recientes del modo:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>%1: no rounds</source>
        <translation>%1: sin rondas</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1 — rondas: %2; promedio: %3 %</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Puntos (%)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Trend per mode (score in %)</source>
        <translation>Tendencia por modo (puntos en %)</translation>
    </message>
</context>
<context>
    <name>ResultJournal</name>
    <message>
        <source>Cannot read the journal %1: %2</source>
        <translation>No se puede leer el registro %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1: %2</source>
        <translation>No se puede escribir el registro %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1 to the disk</source>
        <translation>No se puede escribir el registro %1 en el disco</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>The Qt database driver %1 is not installed</source>
        <translation>El controlador de base de datos de Qt %1 no está instalado</translation>
    </message>
    <message>
        <source>Cannot open the database %1</source>
        <translation>No se puede abrir la base de datos %1</translation>
    </message>
    <message>
        <source>Cannot switch the database %1 to write-ahead logging</source>
        <translation>No se puede pasar la base de datos %1 al registro de escritura anticipada (WAL)</translation>
    </message>
    <message>
        <source>Another program keeps the database %1 to itself</source>
        <translation>Otro programa está usando la base de datos %1 en exclusiva</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>No se puede iniciar una transacción</translation>
    </message>
    <message>
        <source>Cannot lock the database for its upgrade</source>
        <translation>No se puede bloquear la base de datos para actualizarla</translation>
    </message>
    <message>
        <source>Cannot prepare the database</source>
        <translation>No se puede preparar la base de datos</translation>
    </message>
    <message>
        <source>The database was made by a newer Marklo (schema version %1; this Marklo knows up to %2). Please update Marklo.</source>
        <translation>La base de datos la creó un Marklo más reciente (versión de esquema %1; este Marklo conoce hasta la %2). Actualice Marklo.</translation>
    </message>
    <message>
        <source>Cannot upgrade the database to version %1</source>
        <translation>No se puede actualizar la base de datos a la versión %1</translation>
    </message>
    <message>
        <source>Cannot upgrade the database</source>
        <translation>No se puede actualizar la base de datos</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>La base de datos no está abierta</translation>
    </message>
    <message>
        <source>Cannot store a result</source>
        <translation>No se puede guardar un resultado</translation>
    </message>
    <message>
        <source>Cannot read the results</source>
        <translation>No se pueden leer los resultados</translation>
    </message>
    <message>
        <source>Cannot name the classroom</source>
        <translation>No se puede poner nombre al aula</translation>
    </message>
    <message>
        <source>Cannot move the result</source>
        <translation>No se puede mover el resultado</translation>
    </message>
    <message>
        <source>The result is gone, or belongs to another classroom than %1</source>
        <translation>El resultado ya no existe o pertenece a un aula distinta de %1</translation>
    </message>
    <message>
        <source>Cannot read the removed results</source>
        <translation>No se pueden leer los resultados eliminados</translation>
    </message>
    <message>
        <source>Cannot start the lesson</source>
        <translation>No se puede iniciar la sesión de clase</translation>
    </message>
    <message>
        <source>Cannot end the lesson</source>
        <translation>No se puede terminar la sesión de clase</translation>
    </message>
    <message>
        <source>Cannot read the lessons</source>
        <translation>No se pueden leer las sesiones de clase</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%1 of %n result(s) shown</source>
        <translation>
            <numerusform>%1 de %n resultado mostrado</numerusform>
            <numerusform>%1 de %n resultados mostrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n malformed datagram(s) ignored</source>
        <translation>
            <numerusform>; %n datagrama mal formado ignorado</numerusform>
            <numerusform>; %n datagramas mal formados ignorados</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 waiting for the database</source>
        <translation>; %1 en espera de la base de datos</translation>
    </message>
    <message>
        <source>The database cannot be reached; trying again in %1 s (%2)</source>
        <translation>No se puede conectar con la base de datos; nuevo intento en %1 s (%2)</translation>
    </message>
    <message>
        <source>The database does not answer (%1)</source>
        <translation>La base de datos no responde (%1)</translation>
    </message>
    <message>
        <source>The database does not take the results (%1)</source>
        <translation>La base de datos no acepta los resultados (%1)</translation>
    </message>
</context>
<context>
    <name>marklo</name>
    <message>
        <source>the last round of a mode below %1 %</source>
        <translation>la última ronda de un modo por debajo del %1 %</translation>
    </message>
    <message>
        <source>an average below %1 % over the last %2 rounds of a mode</source>
        <translation>un promedio por debajo del %1 % en las últimas %2 rondas de un modo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>could not start collecting; see the window&apos;s status line</source>
        <translation>no se pudo empezar a recoger; vea la línea de estado de la ventana</translation>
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
    <name>tallimo::marklo</name>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Hora del alumno</translation>
    </message>
    <message>
        <source>Received (UTC)</source>
        <translation>Recibido (UTC)</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Informe de clase</translation>
    </message>
    <message>
        <source>Classroom: %1</source>
        <translation>Aula: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Periodo: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso: %1</translation>
    </message>
    <message>
        <source>Rounds: %1</source>
        <translation>Rondas: %1</translation>
    </message>
    <message>
        <source>Pupils: %1 (no class list)</source>
        <translation>Alumnos: %1 (sin lista de clase)</translation>
    </message>
    <message>
        <source>Pupils on the class list: %1, of whom %2 played</source>
        <translation>Alumnos en la lista de clase: %1; han jugado %2</translation>
    </message>
    <message>
        <source>Names on nobody&apos;s class list: %1</source>
        <translation>Nombres que no están en ninguna lista de clase: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Not played:</source>
        <translation>Sin jugar:</translation>
    </message>
    <message>
        <source>Struggling:</source>
        <translation>Con dificultades:</translation>
    </message>
    <message>
        <source>Struggling means %1.</source>
        <translation>Con dificultades significa: %1.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>For each mode: average / last / best score in %; &quot;!&quot; marks struggling: %1.</source>
        <translation>Por modo, en %: promedio / última / mejor ronda; «!» = %1.</translation>
    </message>
    <message>
        <source>&quot;*&quot; marks a name that is not on the class list.</source>
        <translation>«*» marca un nombre que no está en la lista de clase.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Class report: %1, %2</source>
        <translation>Informe de clase: %1, %2</translation>
    </message>
    <message>
        <source>Marklo, the teacher&apos;s class board: collects the pupils&apos; Vumo Tallimo results.</source>
        <translation>Marklo, el tablero de clase del docente: recoge los resultados de Vumo Tallimo de los alumnos.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Collect for the program id of this key file.</source>
        <translation>Recoge para el id de programa de este archivo de clave.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Keep the results in this SQLite file or PostgreSQL database (postgresql://user@host:port/name; the password comes from ~/.pgpass).</source>
        <translation>Guarda los resultados en este archivo SQLite o base de datos PostgreSQL (postgresql://usuario@servidor:puerto/nombre; la contraseña se toma de ~/.pgpass).</translation>
    </message>
    <message>
        <source>DATABASE</source>
        <translation>BASE_DE_DATOS</translation>
    </message>
    <message>
        <source>The classroom name stored with each result.</source>
        <translation>El nombre del aula que se guarda con cada resultado.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Import the classroom&apos;s class list: a OneRoster roster (its folder or manifest.csv), a Moodle participants export, or a list of names; then stop.</source>
        <translation>Importar la lista de clase del aula: una lista OneRoster (su carpeta o manifest.csv), una exportación de participantes de Moodle o una lista de nombres; después terminar.</translation>
    </message>
    <message>
        <source>Write the classroom&apos;s results as csv, xlsx, moodle (grade import) or oneroster (gradebook folder) to --output; then stop.</source>
        <translation>Escribir los resultados del aula como csv, xlsx, moodle (importación de calificaciones) u oneroster (carpeta de libro de calificaciones) en --output; después terminar.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>The file or folder an export writes.</source>
        <translation>El archivo o la carpeta que escribe una exportación.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>Export from this day on (YYYY-MM-DD).</source>
        <translation>Exportar desde este día (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>Export up to this day (YYYY-MM-DD).</source>
        <translation>Exportar hasta este día (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>The grade of a mode in moodle and oneroster exports: latest, best or average (the default).</source>
        <translation>La calificación de un modo en las exportaciones moodle y oneroster: latest (última), best (mejor) o average (media, por defecto).</translation>
    </message>
    <message>
        <source>CHOICE</source>
        <translation>OPCIÓN</translation>
    </message>
    <message>
        <source>Write everything stored about this pupil to --output as JSON; then stop.</source>
        <translation>Escribir todo lo guardado sobre este alumno en --output como JSON; después terminar.</translation>
    </message>
    <message>
        <source>Erase every result, spelling and class-list entry of this pupil (with --yes); then stop.</source>
        <translation>Borrar todos los resultados, formas de escribir y entradas de la lista de clase de este alumno (con --yes); después terminar.</translation>
    </message>
    <message>
        <source>Confirm an erasure.</source>
        <translation>Confirmar un borrado.</translation>
    </message>
    <message>
        <source>--%1 belongs to --export, --export-pupil or --erase-pupil</source>
        <translation>--%1 corresponde a --export, --export-pupil o --erase-pupil</translation>
    </message>
    <message>
        <source>Give one of --import-class-list, --export, --export-pupil and --erase-pupil at a time</source>
        <translation>Indique solo uno de --import-class-list, --export, --export-pupil y --erase-pupil a la vez</translation>
    </message>
    <message>
        <source>Unknown export format %1: choose csv, xlsx, moodle or oneroster</source>
        <translation>Formato de exportación desconocido %1: elija csv, xlsx, moodle u oneroster</translation>
    </message>
    <message>
        <source>Unknown grade %1: choose latest, best or average</source>
        <translation>Calificación desconocida %1: elija latest, best o average</translation>
    </message>
    <message>
        <source>%1 is not a day: write it as YYYY-MM-DD</source>
        <translation>%1 no es un día: escríbalo como AAAA-MM-DD</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from es posterior a --to</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassBoard</name>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2.</source>
        <translation>%1 no existe, no se puede leer o no tiene un id de programa en su línea 2.</translation>
    </message>
    <message>
        <source>Ignored a malformed datagram from %1: %2.</source>
        <translation>Se ignoró un datagrama mal formado de %1: %2.</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>abriendo %1</translation>
    </message>
    <message>
        <source>reading the older results</source>
        <translation>leyendo los resultados anteriores</translation>
    </message>
    <message>
        <source>copying the class list</source>
        <translation>copiando la lista de clase</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n result(s) from %1, with the class list of %2 pupil(s) and their other spellings.</source>
        <translation>
            <numerusform>%n resultado copiado de %1, con la lista de clase (%2 alumnos) y sus otras variantes.</numerusform>
            <numerusform>%n resultados copiados de %1, con la lista de clase (%2 alumnos) y sus otras variantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>moving the results to %1</source>
        <translation>moviendo los resultados a %1</translation>
    </message>
    <message>
        <source>starting the lesson %1</source>
        <translation>iniciando la sesión %1</translation>
    </message>
    <message>
        <source>ending the lesson</source>
        <translation>terminando la sesión</translation>
    </message>
    <message>
        <source>reading the lessons</source>
        <translation>leyendo las sesiones</translation>
    </message>
    <message>
        <source>removing a result</source>
        <translation>eliminando un resultado</translation>
    </message>
    <message>
        <source>Removed a result; View, Removed Results can put it back.</source>
        <translation>Se eliminó un resultado; Ver, Resultados eliminados puede recuperarlo.</translation>
    </message>
    <message>
        <source>putting a result back</source>
        <translation>restaurando un resultado</translation>
    </message>
    <message>
        <source>reading the removed results</source>
        <translation>leyendo los resultados eliminados</translation>
    </message>
    <message>
        <source>adding %1 to the class list</source>
        <translation>añadiendo %1 a la lista de clase</translation>
    </message>
    <message>
        <source>reading the class list</source>
        <translation>leyendo la lista de clase</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassListDialog</name>
    <message>
        <source>Class List: %1</source>
        <translation>Lista de clase: %1</translation>
    </message>
    <message>
        <source>Pupil and other spellings</source>
        <translation>Alumno y otras formas de escribirlo</translation>
    </message>
    <message>
        <source>Add &amp;Pupil...</source>
        <translation>Añadir &amp;alumno...</translation>
    </message>
    <message>
        <source>Add &amp;Spelling...</source>
        <translation>Añadir &amp;variante...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>A received name belongs to a pupil when it matches the pupil&apos;s name or another spelling, whatever its case and spaces. The results themselves are never changed.</source>
        <translation>Un nombre recibido pertenece a un alumno cuando coincide con su nombre o con otra forma de escribirlo, sin importar mayúsculas, minúsculas ni espacios. Los resultados en sí nunca se cambian.</translation>
    </message>
    <message>
        <source>Add a Pupil</source>
        <translation>Añadir un alumno</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Choose the pupil first.</source>
        <translation>Elija primero al alumno.</translation>
    </message>
    <message>
        <source>Add a Spelling</source>
        <translation>Añadir una variante</translation>
    </message>
    <message>
        <source>Another spelling of this pupil&apos;s name:</source>
        <translation>Otra forma de escribir el nombre de este alumno:</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importar una lista de clase</translation>
    </message>
    <message>
        <source>Lists of names (*.csv *.txt);;Every file (*)</source>
        <translation>Listas de nombres (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Added %1 of the %2 names in %3; the others were on the list already.</source>
        <translation>Nombres añadidos desde %3: %1 de %2; los demás ya estaban en la lista.</translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>Esperando a la base de datos: %1...</translation>
    </message>
    <message>
        <source>adding a pupil</source>
        <translation>añadiendo un alumno</translation>
    </message>
    <message>
        <source>adding a spelling</source>
        <translation>añadiendo una variante</translation>
    </message>
    <message>
        <source>removing from the class list</source>
        <translation>quitando de la lista de clase</translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation>importando %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassOverviewWindow</name>
    <message>
        <source>Class Overview</source>
        <translation>Resumen de la clase</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassView</name>
    <message>
        <source>Rule...</source>
        <translation>Criterio...</translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation>Lista de clase...</translation>
    </message>
    <message>
        <source>Struggling: %1.</source>
        <translation>Con dificultades: %1.</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>nadie</translation>
    </message>
    <message>
        <source>No class list for this classroom yet: Class List... adds or imports one.</source>
        <translation>Esta aula aún no tiene lista de clase: Lista de clase... añade o importa una.</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>Sin jugar: %1</translation>
    </message>
    <message>
        <source>Struggling: %1</source>
        <translation>Con dificultades: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassViewModel</name>
    <message>
        <source>not on the class list</source>
        <translation>no está en la lista de clase</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>sin jugar</translation>
    </message>
    <message>
        <source>struggling: %1</source>
        <translation>con dificultades: %1</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1 — rondas: %2; promedio: %3 %</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Rounds in the lesson</source>
        <translation>Rondas (sesión)</translation>
    </message>
    <message>
        <source>Rounds that day</source>
        <translation>Rondas (día)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::DeletedResultsDialog</name>
    <message>
        <source>Removed Results</source>
        <translation>Resultados eliminados</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Eliminado por</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::FilterBar</name>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Every mode</source>
        <translation>Todos los modos</translation>
    </message>
    <message>
        <source>Every classroom</source>
        <translation>Todas las aulas</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>del %1 al %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::KeyFileDialog</name>
    <message>
        <source>Key File</source>
        <translation>Archivo de clave</translation>
    </message>
    <message>
        <source>Copy the key file, named exactly MarkloKeyFile, onto every pupil&apos;s computer: into the folder that holds Vumo Tallimo (next to &quot;Vumo Tallimo.app&quot;), or, where Vumo Tallimo was installed as a package, to /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo then sends each result to this Marklo; nothing else needs setting up.</source>
        <translation>Copie el archivo de clave, con el nombre exacto MarkloKeyFile, en la computadora de cada alumno: en la carpeta que contiene Vumo Tallimo (junto a «Vumo Tallimo.app») o, donde Vumo Tallimo se instaló como paquete, en /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo enviará entonces cada resultado a este Marklo; no hace falta configurar nada más.</translation>
    </message>
    <message>
        <source>&amp;New Key File...</source>
        <translation>Archivo de clave &amp;nuevo...</translation>
    </message>
    <message>
        <source>&amp;Open Key File...</source>
        <translation>&amp;Abrir archivo de clave...</translation>
    </message>
    <message>
        <source>Save a &amp;Copy...</source>
        <translation>Guardar una &amp;copia...</translation>
    </message>
    <message>
        <source>New key file</source>
        <translation>Archivo de clave nuevo</translation>
    </message>
    <message>
        <source>Open a key file</source>
        <translation>Abrir un archivo de clave</translation>
    </message>
    <message>
        <source>Save a copy of the key file</source>
        <translation>Guardar una copia del archivo de clave</translation>
    </message>
    <message>
        <source>No key file yet. Make a new one, or open the one your school already uses.</source>
        <translation>Todavía no hay archivo de clave. Cree uno nuevo o abra el que ya usa su escuela.</translation>
    </message>
    <message>
        <source>Key file: %1
Program id: %2
Group: %3, UDP port 5563</source>
        <translation>Archivo de clave: %1
Id de programa: %2
Grupo: %3, puerto UDP 5563</translation>
    </message>
    <message>
        <source>Made a new key file.</source>
        <translation>Se creó un archivo de clave nuevo.</translation>
    </message>
    <message>
        <source>%1 is not a key file: it has no program id on its line 2.</source>
        <translation>%1 no es un archivo de clave: no tiene id de programa en su línea 2.</translation>
    </message>
    <message>
        <source>There is no key file to copy yet: make a new one or open the one your school uses first.</source>
        <translation>Todavía no hay archivo de clave que copiar: primero cree uno nuevo o abra el que usa su escuela.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>No se puede reemplazar %1.</translation>
    </message>
    <message>
        <source>Cannot save a copy to %1.</source>
        <translation>No se puede guardar una copia en %1.</translation>
    </message>
    <message>
        <source>Saved a copy to %1.</source>
        <translation>Se guardó una copia en %1.</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloGuide</name>
    <message>
        <source>Marklo Guide</source>
        <translation>Guía de Marklo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Marklo in five steps&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Key file.&lt;/b&gt; File, Key File, New Key File makes a key file. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer. Marklo then collects every result those computers send.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Classroom.&lt;/b&gt; File, Settings names the classroom stored with each result. Until it is named, Marklo uses the computer&apos;s name.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lessons.&lt;/b&gt; Lesson, Start a Lesson groups the results that arrive until Lesson, End the Lesson.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filters.&lt;/b&gt; The row above the table keeps only the results of a pupil, a practice mode, a classroom, a lesson or day, or a range of days. The status line says how many of all the results are shown.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Looking closer.&lt;/b&gt; Double-click a result for the pupil&apos;s page; View, Class Overview shows how the shown results spread. Both follow new results as they arrive. File, Export CSV and Class Report (PDF) write what is shown.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;A result removed by mistake comes back from View, Removed Results. A shared PostgreSQL database is set in File, Settings; its password belongs in ~/.pgpass, never in Marklo.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Marklo en cinco pasos&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Archivo de clave.&lt;/b&gt; Archivo, Archivo de clave, Archivo de clave nuevo crea un archivo de clave. Cópielo, con el nombre MarkloKeyFile, junto a Vumo Tallimo en la computadora de cada alumno. Marklo recoge entonces todos los resultados que envían esas computadoras.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aula.&lt;/b&gt; Archivo, Configuración da nombre al aula que se guarda con cada resultado. Mientras no tenga nombre, Marklo usa el nombre de la computadora.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sesiones de clase.&lt;/b&gt; Sesión, Iniciar una sesión de clase agrupa los resultados que llegan hasta Sesión, Terminar la sesión de clase.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filtros.&lt;/b&gt; La fila de encima de la tabla deja solo los resultados de un alumno, un modo de práctica, un aula, una sesión o un día, o un intervalo de días. La línea de estado indica cuántos de todos los resultados se muestran.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mirar más de cerca.&lt;/b&gt; Haga doble clic en un resultado para ver la página del alumno; Ver, Resumen de la clase muestra cómo se reparten los resultados mostrados. Ambos siguen los resultados nuevos a medida que llegan. Archivo, Exportar CSV e Informe de clase (PDF) escriben lo que se muestra.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Un resultado eliminado por error se recupera desde Ver, Resultados eliminados. Una base de datos PostgreSQL compartida se indica en Archivo, Configuración; su contraseña va en ~/.pgpass, nunca en Marklo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Marklo</source>
        <translation>Acerca de Marklo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The teacher&apos;s class board for Vumo Tallimo: it collects the pupils&apos; results on the school&apos;s network, keeps them and shows them per pupil and per class.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;El tablero de clase del docente para Vumo Tallimo: recoge los resultados de los alumnos en la red de la escuela, los guarda y los muestra por alumno y por clase.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Key File...</source>
        <translation>Archivo de &amp;clave...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Co&amp;nfiguración...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>Export the results</source>
        <translation>Exportar los resultados</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Class &amp;List...</source>
        <translation>&amp;Lista de clase...</translation>
    </message>
    <message>
        <source>&amp;Print Class Report...</source>
        <translation>&amp;Imprimir informe de clase...</translation>
    </message>
    <message>
        <source>Class Report with Every R&amp;ound</source>
        <translation>Informe de clase con &amp;todas las rondas</translation>
    </message>
    <message>
        <source>Class &amp;Report (PDF)...</source>
        <translation>Informe de clase (&amp;PDF)...</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Guardar el informe de clase</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>S&amp;esión</translation>
    </message>
    <message>
        <source>&amp;Start a Lesson...</source>
        <translation>&amp;Iniciar una sesión de clase...</translation>
    </message>
    <message>
        <source>&amp;End the Lesson</source>
        <translation>&amp;Terminar la sesión de clase</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Pupil&apos;s Page</source>
        <translation>Página del &amp;alumno</translation>
    </message>
    <message>
        <source>Class &amp;Overview</source>
        <translation>&amp;Resumen de la clase</translation>
    </message>
    <message>
        <source>&amp;Removed Results...</source>
        <translation>Resultados &amp;eliminados...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Marklo &amp;Guide</source>
        <translation>&amp;Guía de Marklo</translation>
    </message>
    <message>
        <source>&amp;About Marklo</source>
        <translation>&amp;Acerca de Marklo</translation>
    </message>
    <message>
        <source>&amp;Remove Result...</source>
        <translation>&amp;Eliminar resultado...</translation>
    </message>
    <message>
        <source>&amp;Add Name to the Class List...</source>
        <translation>&amp;Añadir el nombre a la lista de clase...</translation>
    </message>
    <message>
        <source>Start a Lesson</source>
        <translation>Iniciar una sesión de clase</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Nombre de la sesión:</translation>
    </message>
    <message>
        <source>Remove Result</source>
        <translation>Eliminar resultado</translation>
    </message>
    <message>
        <source>Remove the result of %1 (%2, received %3)? It can be put back from View, Removed Results.</source>
        <translation>¿Eliminar el resultado de %1 (%2, recibido: %3)? Se puede recuperar desde Ver, Resultados eliminados.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n result(s) to %1</source>
        <translation>
            <numerusform>Se exportó %n resultado a %1</numerusform>
            <numerusform>Se exportaron %n resultados a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the class report %1</source>
        <translation>Se escribió el informe de clase %1</translation>
    </message>
    <message>
        <source>Marklo</source>
        <translation>Marklo</translation>
    </message>
    <message>
        <source>Copy the Results?</source>
        <translation>¿Copiar los resultados?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Do Not Copy</source>
        <translation>No copiar</translation>
    </message>
    <message>
        <source>Not collecting: choose or make a key file (File, Key File...).</source>
        <translation>Sin recoger: elija o cree un archivo de clave (Archivo, Archivo de clave...).</translation>
    </message>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3).</source>
        <translation>Recogiendo para el id de programa «%1» (grupo %2, puerto UDP %3).</translation>
    </message>
    <message>
        <source>Classroom: %1.</source>
        <translation>Aula: %1.</translation>
    </message>
    <message>
        <source>Classroom: %1 (not named yet: File, Settings).</source>
        <translation>Aula: %1 (aún sin nombre: Archivo, Configuración).</translation>
    </message>
    <message>
        <source>Database: %1.</source>
        <translation>Base de datos: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1.</source>
        <translation>Sesión: %1.</translation>
    </message>
    <message>
        <source>Results Waiting</source>
        <translation>Resultados en espera</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</source>
        <translation>
            <numerusform>%n resultado está esperando a la base de datos.

Se conserva en %1 y se guardará cuando Marklo vuelva a iniciarse y llegue a la base de datos.</numerusform>
            <numerusform>%n resultados están esperando a la base de datos.

Se conservan en %1 y se guardarán cuando Marklo vuelva a iniciarse y llegue a la base de datos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Seguir esperando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Clase</translation>
    </message>
    <message>
        <source>This lesson: %1</source>
        <translation>Esta sesión: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>The result is of another classroom, %1.</source>
        <translation>El resultado es de otra aula, %1.</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Todos los resultados</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Informe de clase</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n result(s) of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</source>
        <translation>
            <numerusform>¿Copiar el %n resultado de %1 en %2, con la lista de clase de %3 y sus otras variantes? Un resultado o un nombre que %2 ya contiene no se vuelve a copiar.</numerusform>
            <numerusform>¿Copiar los %n resultados de %1 en %2, con la lista de clase de %3 y sus otras variantes? Un resultado o un nombre que %2 ya contiene no se vuelve a copiar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>Esperando a la base de datos: %1...</translation>
    </message>
    <message>
        <source>S&amp;chool&apos;s Systems</source>
        <translation>S&amp;istemas de la escuela</translation>
    </message>
    <message>
        <source>&amp;Import a Class List...</source>
        <translation>&amp;Importar una lista de clase...</translation>
    </message>
    <message>
        <source>Export a &amp;Workbook (.xlsx)...</source>
        <translation>Exportar un &amp;libro (.xlsx)...</translation>
    </message>
    <message>
        <source>Export Grades for &amp;Moodle...</source>
        <translation>Exportar calificaciones para &amp;Moodle...</translation>
    </message>
    <message>
        <source>Export a &amp;OneRoster Gradebook...</source>
        <translation>Exportar un libro de calificaciones &amp;OneRoster...</translation>
    </message>
    <message>
        <source>Export a &amp;Pupil&apos;s Data...</source>
        <translation>Exportar los &amp;datos de un alumno...</translation>
    </message>
    <message>
        <source>&amp;Erase a Pupil...</source>
        <translation>&amp;Borrar un alumno...</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importar una lista de clase</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;OneRoster manifest (manifest.csv);;All files (*)</source>
        <translation>Listas de clase (*.csv *.txt);;Manifiesto OneRoster (manifest.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importing the class list</source>
        <translation>Importando la lista de clase</translation>
    </message>
    <message>
        <source>The latest round</source>
        <translation>La última ronda</translation>
    </message>
    <message>
        <source>The best round</source>
        <translation>La mejor ronda</translation>
    </message>
    <message>
        <source>The average of the rounds</source>
        <translation>La media de las rondas</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Calificaciones</translation>
    </message>
    <message>
        <source>Each practice mode&apos;s grade is:</source>
        <translation>La calificación de cada modo de práctica es:</translation>
    </message>
    <message>
        <source>Export a Workbook</source>
        <translation>Exportar un libro</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>Libros (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Grades for Moodle</source>
        <translation>Exportar calificaciones para Moodle</translation>
    </message>
    <message>
        <source>Export a OneRoster Gradebook (a folder)</source>
        <translation>Exportar un libro de calificaciones OneRoster (una carpeta)</translation>
    </message>
    <message>
        <source>Exporting the grades</source>
        <translation>Exportando las calificaciones</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <translation>Alumno:</translation>
    </message>
    <message>
        <source>Export a Pupil&apos;s Data</source>
        <translation>Exportar los datos de un alumno</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Exporting the pupil&apos;s data</source>
        <translation>Exportando los datos del alumno</translation>
    </message>
    <message>
        <source>Erase a Pupil</source>
        <translation>Borrar un alumno</translation>
    </message>
    <message>
        <source>Finding the pupil&apos;s data</source>
        <translation>Buscando los datos del alumno</translation>
    </message>
    <message>
        <source>No pupil named %1 is in %2.</source>
        <translation>No hay ningún alumno llamado %1 en %2.</translation>
    </message>
    <message>
        <source>Erase everything stored about %1 in %2: %3? This cannot be undone. Afterwards only the date and the number of rows erased remain.</source>
        <translation>¿Borrar todo lo guardado sobre %1 en %2: %3? No se puede deshacer. Después solo quedan la fecha y el número de filas borradas.</translation>
    </message>
    <message>
        <source>Erasing the pupil</source>
        <translation>Borrando al alumno</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>%1 borrado: %2</translation>
    </message>
    <message>
        <source>Removing old results</source>
        <translation>Eliminando resultados antiguos</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::PupilPage</name>
    <message>
        <source>Pupil: %1</source>
        <translation>Alumno: %1</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ReportPages</name>
    <message>
        <source>Class report: %1</source>
        <translation>Informe de clase: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ResultTableModel</name>
    <message>
        <source>%1
Not on the class list of %2</source>
        <translation>%1
No está en la lista de clase de %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Hora del alumno</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Leave the database empty to keep the results on this computer. For a school&apos;s shared PostgreSQL server, write postgresql://user@server/database; put the password in ~/.pgpass, never here.</source>
        <translation>Deje la base de datos vacía para guardar los resultados en esta computadora. Para un servidor PostgreSQL compartido de la escuela, escriba postgresql://usuario@servidor/basededatos; ponga la contraseña en ~/.pgpass, nunca aquí.</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Aula:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>Keep every result</source>
        <translation>Conservar todos los resultados</translation>
    </message>
    <message>
        <source> months</source>
        <translation> meses</translation>
    </message>
    <message>
        <source>Results older than this are removed at start and once a day.</source>
        <translation>Los resultados más antiguos se eliminan al iniciar y una vez al día.</translation>
    </message>
    <message>
        <source>Keep results for:</source>
        <translation>Conservar los resultados durante:</translation>
    </message>
</context>
<context>
    <name>tallimo::store</name>
    <message>
        <source>Cannot read the journal %1</source>
        <translation>No se puede leer el registro %1</translation>
    </message>
    <message>
        <source>A running Marklo still holds results of this pupil in its journal %1; try again once they are stored or Marklo is closed</source>
        <translation>Un Marklo en marcha aún guarda resultados de este alumno en su registro %1; inténtelo de nuevo cuando estén guardados o Marklo esté cerrado</translation>
    </message>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>No se puede escribir el registro %1</translation>
    </message>
    <message>
        <source>Cannot update the class list</source>
        <translation>No se puede actualizar la lista de clase</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>No se puede iniciar una transacción</translation>
    </message>
</context>
<context>
    <name>tallimo::store::ClassListStore</name>
    <message>
        <source>Cannot read the class list</source>
        <translation>No se puede leer la lista de clase</translation>
    </message>
    <message>
        <source>Cannot add the pupil</source>
        <translation>No se puede añadir al alumno</translation>
    </message>
    <message>
        <source>A pupil needs a name</source>
        <translation>Un alumno necesita un nombre</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>No se puede iniciar una transacción</translation>
    </message>
    <message>
        <source>Cannot add the pupils</source>
        <translation>No se puede añadir a los alumnos</translation>
    </message>
    <message>
        <source>Cannot remove the pupil</source>
        <translation>No se puede quitar al alumno</translation>
    </message>
    <message>
        <source>An empty name cannot be an alias</source>
        <translation>Un nombre vacío no puede ser una variante</translation>
    </message>
    <message>
        <source>Cannot add the alias</source>
        <translation>No se puede añadir la variante</translation>
    </message>
    <message>
        <source>The pupil is no longer on the class list</source>
        <translation>El alumno ya no está en la lista de clase</translation>
    </message>
    <message>
        <source>Cannot remove the alias</source>
        <translation>No se puede quitar la variante</translation>
    </message>
</context>
<context>
    <name>tallimo::store::StoreQueue</name>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>No se puede escribir el registro %1</translation>
    </message>
    <message>
        <source>Every journal next to %1 is in use by another program.</source>
        <translation>Todos los registros junto a %1 están en uso por otro programa.</translation>
    </message>
    <message>
        <source>no answer for %1 s</source>
        <translation>sin respuesta durante %1 s</translation>
    </message>
</context>
</TS>
